#version 300 es
// Every model. ModelPass says what the frame data holds and fills it in.

const int kFrameDataWidth = 1024;
const int kTexelsPerInstance = 4;
const int kShiny = 1;
const int kGlow = 2;
const int kTread = 3;
const float kStripesPerUnit = 14.0;

uniform highp sampler2D uFrameData;
uniform int uTranslucent;
uniform mat4 uWorldToClip;
uniform vec3 uEye;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aHeight;
layout(location = 3) in vec4 aColorAndFinish;
layout(location = 4) in float aJoint;
layout(location = 5) in float aMesh;

out vec3 vColor;
out vec3 vNormal;
out vec3 vTowardEye;
// Height as a fraction of the shaded zone, height above what has been printed, and place along a tread.
out vec3 vPlace;
// Shine, glow and solidity.
flat out vec3 vSurface;

vec4 Fetch(int index) {
    return texelFetch(uFrameData, ivec2(index % kFrameDataWidth, index / kFrameDataWidth), 0);
}

void main() {
    vec4 mesh = Fetch(int(aMesh));
    int instance = int(uTranslucent == 0 ? mesh.x : mesh.y) + gl_InstanceID * kTexelsPerInstance;
    vec4 setup = Fetch(instance); // first matrix, shade height, tread offset, greying
    vec4 tint = Fetch(instance + 1);
    vec4 wash = Fetch(instance + 2);
    vec4 look = Fetch(instance + 3); // printed height, unlit

    int matrix = int(setup.x) + 3 * int(aJoint);
    mat3x4 rows = mat3x4(Fetch(matrix), Fetch(matrix + 1), Fetch(matrix + 2));
    vec3 position = vec4(aPosition, 1.0) * rows;
    // The cofactors keep normals square to a squashed surface.
    vNormal = aNormal * mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz),
                             cross(rows[0].xyz, rows[1].xyz));
    vTowardEye = normalize(uEye - position);
    gl_Position = uWorldToClip * vec4(position, 1.0);

    vec3 color = aColorAndFinish.rgb * tint.rgb;
    color = mix(color, vec3(0.1 + 0.7 * dot(color, vec3(0.3, 0.59, 0.11))), setup.w);
    vColor = color * (1.0 - wash.a) + wash.rgb;

    int finish = int(aColorAndFinish.a * 255.0 + 0.5);
    vPlace = vec3(setup.y > 0.0 ? aHeight / setup.y : 1.0, max(aHeight - look.x, -100.0),
                  finish == kTread ? (aPosition.z + aPosition.y + setup.z) * kStripesPerUnit : 0.25);
    vSurface = vec3(finish == kShiny, max(float(finish == kGlow) * (1.0 - setup.w), look.y), tint.a);
}
