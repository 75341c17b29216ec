#version 300 es
precision highp float;

// Prefers the sharper of two mip levels.
const float kSharpness = 0.6;

uniform sampler2D uTextures[4];

in vec2 vTexel;
flat in vec4 vClip;
flat in vec4 vColor;
flat in vec4 vOutlineColor;
flat in vec3 vStyle;

out vec4 oColor;

vec4 Read(sampler2D sheet, float level) {
    return textureLod(sheet, vTexel / vec2(textureSize(sheet, 0)), level);
}

void main() {
    bool isDistance = vStyle.y > 0.5;
    float texelsPerPixel = max(length(dFdx(vTexel)), length(dFdy(vTexel)));
    float level = isDistance ? 0.0 : log2(max(texelsPerPixel, 1.0)) - kSharpness;
    vec4 texel;
    if (vStyle.x < 0.5)
        texel = Read(uTextures[0], level);
    else if (vStyle.x < 1.5)
        texel = Read(uTextures[1], level);
    else if (vStyle.x < 2.5)
        texel = Read(uTextures[2], level);
    else
        texel = Read(uTextures[3], level);

    float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.001);
    vec2 inside = clamp((texel.a - vec2(0.5, vStyle.z)) / perPixel + 0.5, 0.0, 1.0);
    // Where the field runs out, its steepness says nothing, and the glyph's rectangle must not show.
    inside *= min(texel.a * 32.0, 1.0);
    vec4 color = isDistance ? mix(vOutlineColor * inside.y, vColor, inside.x) : texel * vColor;

    vec2 within = step(vClip.xy, gl_FragCoord.xy) * step(gl_FragCoord.xy, vClip.zw);
    oColor = color * within.x * within.y;
}
