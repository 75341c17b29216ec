#version 300 es
// Pictures and glyphs, on the screen or in the world. See QuadStream::Vertex.

const int kAdditive = 1;
const int kDistance = 2;

uniform mat4 uToClip;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexel;
layout(location = 2) in vec4 aClip;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aOutlineColor;
layout(location = 5) in vec4 aStyle;

out vec2 vTexel;
flat out vec4 vClip;
flat out vec4 vColor;
flat out vec4 vOutlineColor;
// The texture's slot, whether it holds distances, and the distance at which the outline ends.
flat out vec3 vStyle;

void main() {
    int mode = int(aStyle.y * 255.0 + 0.5);
    vTexel = aTexel;
    vClip = aClip;
    // With premultiplied alpha, light that hides nothing is added.
    vColor = vec4(aColor.rgb * aColor.a, mode == kAdditive ? 0.0 : aColor.a);
    vOutlineColor = aStyle.z > 0.0 ? vec4(aOutlineColor.rgb * aOutlineColor.a, aOutlineColor.a) : vec4(0.0);
    vStyle = vec3(aStyle.x * 255.0, mode == kDistance, 0.5 - 0.5 * aStyle.z);
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
