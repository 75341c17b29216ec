/*
 * Turns one statement of a recipe into a shaded surface. MakeShape finds the verb in kShapes,
 * checks its numbers and calls its maker, which lays out a row of outlines for a Solid to join.
 * Round shapes go through Revolve, mostly by way of Turn, which closes and bevels their profile;
 * flat outlines go through Prism; boxes and rods lay out their own. Deform then moves the finished
 * points, and Shade comes last so that it sees their final places.
 */
#include "engine/assets/recipe/Shapes.h"

#include "engine/assets/recipe/Recipe.h"
#include "engine/assets/recipe/Statement.h"

#include <fmt/format.h>

#include <random>

namespace plink {
namespace {

using Outline = Solid::Outline;

constexpr std::size_t kMostNumbers = 300;
constexpr int kMostSides = 64;

// In degrees. The usual crease rounds a bevel and an eight-sided pole, and leaves a right angle sharp.
constexpr float kUsualCrease = 56.0f;
// The corners of a five-sided tube turn by 72 degrees, which this still rounds, while a right
// angle stays sharp.
constexpr float kSmoothCrease = 80.0f;
constexpr float kFlatCrease = 1.0f;

// A box is bevelled by this part of its shortest side, unless that side is too thin for a bevel to show.
constexpr float kBoxBevel = 0.14f;
constexpr float kThinnestBevelledBox = 0.06f;

// A statement, with what the shapes need to know about it.
struct Order {
    // Both references must outlive the order, which MakeShape builds for a single call. The scale
    // only decides how much detail a shape gets; it does not resize the points.
    const Statement& statement;
    const Clause& verb;
    float scale;

    // Round things get more sides as they get larger.
    int Sides(float radius) const {
        if (const Clause* sides = statement.Find("sides"))
            return sides->Count(3, kMostSides);
        // A radius of 0.1 gets 10 sides at scale 1, but 8 at scale 0.5, where its size is 0.05.
        const float size = radius * scale;
        return size < 0.012f ? 5 : size < 0.035f ? 7 : size < 0.08f ? 8 : size < 0.16f ? 10 : size < 0.5f ? 12 : 16;
    }
    // The second number of "sides": the steps of a ball from pole to pole, or around a torus's tube.
    int Steps(int fallback) const {
        const Clause* sides = statement.Find("sides");
        return int(std::clamp(sides ? sides->Number(1, float(fallback)) : float(fallback), 2.0f, float(kMostSides)));
    }
    float Round() const { return statement.Value("round").value_or(0.0f); }
};

// Takes whole turns, not radians: 0 is +x and 0.25 is +y.
Vec3 OnCircle(float turns) {
    return {std::cos(2.0f * kPi * turns), std::sin(2.0f * kPi * turns), 0.0f};
}

// The verb's numbers from the given one on, as points of two or three coordinates.
Outline ReadPoints(const Clause& verb, std::size_t first, std::size_t coordinates) {
    // The loop below reads whole points, so a leftover number would make it read past the end of
    // the list.
    if ((verb.numbers.size() - first) % coordinates != 0)
        throw RecipeError(fmt::format("each point of \"{}\" takes {} numbers", verb.word, coordinates));
    Outline points;
    for (std::size_t i = first; i < verb.numbers.size(); i += coordinates)
        points.emplace_back(verb.numbers[i], verb.numbers[i + 1], coordinates == 3 ? verb.numbers[i + 2] : 0.0f);
    return points;
}

// With "curve", puts a point between each two, on a smooth line through them all.
Outline Curved(Outline points, const Order& order, bool closed) {
    const Clause* curve = order.statement.Find("curve");
    // A bare "curve" means one pass. Each pass doubles a closed outline and takes an open one from
    // n points to 2n - 1, so three passes turn 4 points into 32 or 25.
    for (int pass = !curve ? 0 : curve->numbers.empty() ? 1 : curve->Count(1, 3); pass > 0; --pass) {
        const int count = int(points.size());
        // Neighbours beyond the ends wrap around in a closed outline. In an open one they are made
        // up by continuing the end segment straight on, which needs at least two points.
        const auto at = [&](int i) {
            if (closed || (i >= 0 && i < count))
                return points[(i + count) % count];
            return i < 0 ? 2.0f * points[0] - points[1] : 2.0f * points[count - 1] - points[count - 2];
        };
        Outline finer;
        for (int i = 0; i < count; ++i) {
            finer.push_back(points[i]);
            // The outer two neighbours push the new point outward: between the middle two of the
            // heights 0, 1, 1, 0 it lands at 18 / 16 = 1.125. The given points themselves do not
            // move.
            if (closed || i + 1 < count)
                finer.push_back((9.0f * (at(i) + at(i + 1)) - at(i - 1) - at(i + 2)) / 16.0f);
        }
        points = std::move(finer);
    }
    return points;
}

// Cuts off the sharp corners of a lathe's profile, except on the axis.
Outline Bevelled(const Outline& profile, float radius) {
    Outline result;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec3& point = profile[i];
        // The profile is treated as closed, so the first and last points are neighbours.
        const Vec3 back = profile[(i + profile.size() - 1) % profile.size()] - point;
        const Vec3 ahead = profile[(i + 1) % profile.size()] - point;
        // The angle is how far the line turns at the point: 90 degrees at a cylinder's rim, which
        // is cut, and 45 at an octagon's corner, which is kept. A point on the axis must stay
        // there, or the end would open into a hole.
        if (radius <= 0.0f || point.x <= 0.0f || AngleBetween(-back, ahead) < kUsualCrease) {
            result.push_back(point);
            continue;
        }
        // Two points replace the corner, in the order of the profile. Neither goes past the middle
        // of its edge, so the cuts at both ends of a short edge cannot cross.
        for (const Vec3& edge : {back, ahead})
            result.push_back(point + Normalized(edge) * std::min(radius, 0.5f * glm::length(edge)));
    }
    return result;
}

// Turns a closed outline of (radius, height) about the y axis. A flat side, or the middle of an arc, faces +z.
Solid Revolve(const Outline& profile, const Order& order) {
    // From degrees to a part of a turn. The upper clamp gives exactly 1, which the comparison
    // below relies on.
    const float arc = std::clamp(order.statement.Value("arc").value_or(360.0f), 1.0f, 360.0f) / 360.0f;
    const bool whole = arc == 1.0f;
    const int sides = order.Sides(std::ranges::max(profile, {}, [](Vec3 point) { return point.x; }).x);
    // A number of sides that the recipe gives is spent on the arc alone; the usual number is for a
    // full turn and shrinks with it, so 12 sides at 90 degrees become 3 steps.
    const int steps = order.statement.Has("sides") ? sides : int(std::ceil(float(sides) * arc));
    std::vector<Outline> outlines;
    // An open arc needs one more outline than it has steps, while a full turn joins its last
    // outline to its first.
    for (int step = 0; step < steps + (whole ? 0 : 1); ++step) {
        // Zero turns points to +z. The half step puts the first and last outlines of a full turn
        // on either side of it, at 15 and -15 degrees for 12 sides; an arc runs from minus half
        // its width to plus half.
        const Vec3 heading =
            OnCircle(whole ? (float(step) + 0.5f) / float(steps) : arc * (float(step) / float(steps) - 0.5f));
        Outline& outline = outlines.emplace_back();
        for (const Vec3& point : profile)
            outline.emplace_back(point.x * heading.y, point.y, point.x * heading.x);
    }
    return {outlines, whole};
}

// Closes an open profile to the axis at both ends, unless it ends where it began.
Solid Turn(Outline profile, const Order& order) {
    // A repeated first point marks a ring that does not touch the axis. It is dropped because
    // Revolve closes the profile by itself.
    if (profile.front() == profile.back()) {
        profile.pop_back();
    } else {
        // A cylinder's two points become four: axis, bottom rim, top rim, axis. An end already on
        // the axis gets no second point there, so a cone has three.
        if (profile.front().x > 0.0f)
            profile.insert(profile.begin(), {0.0f, profile.front().y, 0.0f});
        if (profile.back().x > 0.0f)
            profile.emplace_back(0.0f, profile.back().y, 0.0f);
    }
    return Revolve(Bevelled(profile, order.Round()), order);
}

// From the given height on the unit ball, -1 or 0, up to its pole.
Solid Globe(Vec3 radii, float from, const Order& order) {
    const int sides = order.Sides(std::max(radii.x, radii.z));
    // With 12 sides, a ball gets 7 steps over its half circle and a dome 4 over its quarter.
    const int steps = order.Steps(from < 0.0f ? sides / 2 + 1 : sides / 4 + 1);
    Outline profile;
    for (int step = 0; step <= steps; ++step) {
        const Vec3 point = OnCircle(0.25f * glm::mix(from, 1.0f, float(step) / float(steps)));
        // The cosine of a quarter turn may not round to exactly zero, and Turn would then treat
        // the pole as a tiny rim. A dome's first point is a real rim, which Turn closes with a
        // flat base.
        const bool isPole = step == steps || (step == 0 && from < 0.0f);
        profile.emplace_back(isPole ? 0.0f : point.x * std::max(radii.x, radii.z), point.y * radii.y, 0.0f);
    }
    Solid solid = Turn(profile, order);
    // The ball was turned with the larger of its two horizontal radii, so x and z are now squeezed
    // to their own. With radii 2, 1, 1, x and y stay and z is halved.
    for (Vec3& point : solid.Points())
        point *= Vec3(radii.x, std::max(radii.x, radii.z), radii.z) / std::max(radii.x, radii.z);
    return solid;
}

// Moves each edge of a flat outline inward.
Outline Inset(const Outline& outline, float distance) {
    // The sign of the area tells which way the outline runs, and so which side of each edge is
    // inward.
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += glm::cross(outline[i], outline[(i + 1) % outline.size()]).z;
    const Vec3 facing = area < 0.0f ? -kForward : kForward;
    Outline result;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3& point = outline[i];
        const Vec3 before = glm::cross(facing, Normalized(point - outline[(i + outline.size() - 1) % outline.size()]));
        const Vec3 after = glm::cross(facing, Normalized(outline[(i + 1) % outline.size()] - point));
        // Moves the corner so that both edges shift by the distance: at a right angle by the full
        // distance along each normal, on a straight line by the distance once. The floor of 0.3
        // keeps a very sharp corner from shooting far away.
        result.push_back(point + (before + after) * (distance / std::max(1.0f + glm::dot(before, after), 0.3f)));
    }
    return result;
}

// The verb's outline, thickened. The function takes a point of it and a depth from 0 to 1 to a place.
template <class Place>
Solid Prism(const Order& order, Place place) {
    Outline outline = ReadPoints(order.verb, 1, 2);
    // Walking backward continues the outline around the other side. Points on the middle line are
    // not doubled: (0,0), (1,0), (0,1) gains only (-1,0). This comes before Curved so that the
    // curve also runs smoothly across the middle.
    if (order.statement.Has("sym"))
        for (std::size_t i = outline.size(); i-- > 0;)
            if (const Vec3 point = outline[i]; point.x != 0.0f)
                outline.emplace_back(-point.x, point.y, 0.0f);
    outline = Curved(outline, order, true);

    const float thickness = order.verb.numbers[0];
    // As a part of the thickness, which MakeShape has checked to be above zero. A thickness of 0.1
    // with "round" 0.02 gives 0.2, so the full outline stands at depths 0.2 and 0.8 and the inset
    // one at 0 and 1. At 0.5 the two bevels meet.
    const float bevel = std::min(order.Round() / thickness, 0.5f);
    std::vector<Outline> outlines;
    const auto add = [&](const Outline& flat, float depth) {
        Outline& placed = outlines.emplace_back();
        for (const Vec3& point : flat)
            placed.push_back(place(point, depth * thickness));
    };
    if (bevel > 0.0f)
        add(Inset(outline, order.Round()), 0.0f);
    add(outline, bevel);
    add(outline, 1.0f - bevel);
    if (bevel > 0.0f)
        add(Inset(outline, order.Round()), 1.0f);
    return {outlines, false};
}

Solid MakeBox(const Order& order) {
    const float width = order.verb.numbers[0];
    const Vec3 size(width, order.verb.Number(1, width), order.verb.Number(2, width));
    const float shortest = std::min({size.x, size.y, size.z});
    // At scale 1, a shortest side of 0.05 gets no bevel and one of 0.1 gets 0.014. An explicit
    // "round" overrides this, up to half the shortest side, beyond which the core would turn
    // negative.
    const float usualRadius = shortest * order.scale < kThinnestBevelledBox ? 0.0f : shortest * kBoxBevel;
    const float radius = std::clamp(order.statement.Value("round").value_or(usualRadius), 0.0f, 0.5f * shortest);
    const Clause* sides = order.statement.Find("sides");
    const int steps = sides ? sides->Count(1, 4) : 1;

    // Each corner is an eighth of a ball, centred on a corner of this smaller box.
    const Vec3 core = size * 0.5f - radius;
    std::vector<Outline> outlines;
    for (const float half : {-1.0f, 1.0f}) {
        for (int level = 0; level <= steps; ++level) {
            // The slope climbs from straight down to level for the lower half, then from level to
            // straight up for the upper. One step gives four outlines of eight points.
            const Vec3 slope = OnCircle(0.25f * (float(level) / float(steps) + std::min(half, 0.0f)));
            Outline& outline = outlines.emplace_back();
            for (int corner = 0; corner < 4; ++corner) {
                const Vec3 side = glm::sign(OnCircle(0.25f * (float(corner) + 0.5f)));
                for (int step = 0; step <= steps; ++step) {
                    const Vec3 out = OnCircle(0.25f * (float(corner) + float(step) / float(steps))) * slope.x;
                    // The circles lie flat, so their second coordinate becomes z. The last term
                    // lifts the box to stand on y = 0.
                    outline.push_back(core * Vec3(side.x, half, side.y) + Vec3(out.x, slope.y, out.y) * radius +
                                      kUp * (0.5f * size.y));
                }
            }
        }
    }
    return {outlines, false};
}

// The third number is the radius at the top, by default the same as at the bottom. It is not among
// the checked sizes, so it may be zero.
Solid MakeCylinder(const Order& order) {
    const std::vector<float>& n = order.verb.numbers;
    return Turn({{n[0], 0.0f, 0.0f}, {order.verb.Number(2, n[0]), n[1], 0.0f}}, order);
}

Solid MakeCone(const Order& order) {
    return Turn({{order.verb.numbers[0], 0.0f, 0.0f}, {0.0f, order.verb.numbers[1], 0.0f}}, order);
}

Vec3 Radii(const Clause& verb) {
    return {verb.numbers[0], verb.Number(1, verb.numbers[0]), verb.Number(2, verb.numbers[0])};
}

Solid MakeBall(const Order& order) {
    return Globe(Radii(order.verb), -1.0f, order);
}

Solid MakeDome(const Order& order) {
    return Globe(Radii(order.verb), 0.0f, order);
}

Solid MakeTorus(const Order& order) {
    const float tube = order.verb.numbers[1];
    // Steps allows 2, but a tube needs at least three points around it to enclose anything.
    const int steps = std::max(order.Steps(tube * order.scale < 0.04f ? 5 : 7), 3);
    Outline profile;
    for (int step = 0; step < steps; ++step)
        profile.push_back(kRight * order.verb.numbers[0] + OnCircle(float(step) / float(steps)) * tube);
    // The profile is already closed without a repeated point; Turn would join it to the axis and
    // fill the hole.
    return Revolve(profile, order);
}

Solid MakeLathe(const Order& order) {
    return Turn(Curved(ReadPoints(order.verb, 0, 2), order, false), order);
}

Solid MakeRod(const Order& order) {
    const Outline path = Curved(ReadPoints(order.verb, 1, 3), order, false);
    const float radius = order.verb.numbers[0];
    const float tipRadius = order.statement.Value("tip").value_or(radius);
    // A rod gets fewer sides than a turned shape of its radius: 0.1 counts as 0.06, which gives 8
    // sides instead of 10.
    const int sides = order.Sides(0.6f * std::max(radius, tipRadius));
    std::vector<Outline> outlines;
    Vec3 up = kUp;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Facing along the sum of both directions lets an outline split the bend evenly between
        // the two pieces that meet there.
        const Vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec3 out = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        // Each outline's up follows from the one before, so that the rod does not twist.
        const Quat frame = LookRotation(in + out, up);
        up = frame * kUp;
        // The radius changes by point, not by length: the middle one of three points gets the mean
        // of both radii wherever it lies.
        const float here = glm::mix(radius, tipRadius, float(i) / float(path.size() - 1));
        Outline& outline = outlines.emplace_back();
        for (int side = 0; side < sides; ++side)
            outline.push_back(path[i] + frame * OnCircle(0.25f + float(side) / float(sides)) * here);
    }
    return {outlines, false};
}

// Centred on z = 0, with the outline standing upright.
Solid MakeExtrusion(const Order& order) {
    const float half = 0.5f * order.verb.numbers[0];
    return Prism(order, [half](Vec3 point, float depth) { return Vec3(point.x, point.y, depth - half); });
}

// The outline lies flat, its second coordinate becoming z, and the thickness rises from y = 0.
Solid MakeSlab(const Order& order) {
    return Prism(order, [](Vec3 point, float depth) { return Vec3(point.x, depth, point.y); });
}

struct Shape {
    std::string_view verb;
    Solid (*make)(const Order&);
    std::size_t minNumbers, maxNumbers;
    // How many of the first numbers are sizes, which must be above zero.
    std::size_t sizes;
    float crease = kUsualCrease;
};

// The least numbers for a lathe are two points, for a rod a radius and two points of three, and
// for an extrusion or slab a thickness and two points, which "sym" can complete.
constexpr Shape kShapes[] = {{"box", MakeBox, 1, 3, 3},
                             {"cyl", MakeCylinder, 2, 3, 2},
                             {"cone", MakeCone, 2, 2, 2},
                             {"ball", MakeBall, 1, 3, 3, kSmoothCrease},
                             {"dome", MakeDome, 1, 3, 3},
                             {"torus", MakeTorus, 2, 2, 2, kSmoothCrease},
                             {"lathe", MakeLathe, 4, kMostNumbers, 0},
                             {"rod", MakeRod, 7, kMostNumbers, 1, kSmoothCrease},
                             {"extrude", MakeExtrusion, 5, kMostNumbers, 1},
                             {"slab", MakeSlab, 5, kMostNumbers, 1}};

const Shape* FindShape(std::string_view verb) {
    const auto found = std::ranges::find(kShapes, verb, &Shape::verb);
    return found == std::end(kShapes) ? nullptr : found;
}

// Heights come from the bounds before any change. The bottom is not tapered or leaned, and the top
// gets the full amount: a taper of 0.5 scales by 0.75 halfway up. Lean follows taper so that the
// shift itself is not scaled.
void Deform(Solid& solid, const Statement& statement) {
    const Bounds bounds = solid.GetBounds();
    const Clause* taper = statement.Find("taper");
    const Clause* lean = statement.Find("lean");
    const float rough = statement.Value("rough").value_or(0.0f);
    const float drop = statement.Has("mid") ? bounds.Center().y : 0.0f;
    // The same shape is always rough in the same way.
    std::minstd_rand chance(std::uint32_t(std::min(glm::length(bounds.Size()), 1000.0f) * 1.0e5f));
    // Between -rough and +rough, in 2001 even steps.
    const auto wobble = [&] { return rough * (float(chance() % 2001) / 1000.0f - 1.0f); };
    for (Vec3& point : solid.Points()) {
        const float height = InverseLerp(bounds.min.y, bounds.max.y, point.y);
        if (taper)
            point *= Lerp(Vec3(1.0f), Vec3(taper->numbers[0], 1.0f, taper->Number(1, taper->numbers[0])), height);
        if (lean)
            point += Vec3(lean->numbers[0], 0.0f, lean->numbers[1]) * height;
        // Braces fix the order of the three draws from left to right, which parentheses would not,
        // so each coordinate gets the same number everywhere.
        if (rough != 0.0f)
            point += Vec3{wobble(), wobble(), wobble()};
        point.y -= drop;
    }
}

} // namespace

bool IsShape(std::string_view verb) {
    return FindShape(verb) != nullptr;
}

// Call this only for a verb that IsShape accepts, since the result of FindShape is used without a
// check for null.
Solid::Surface MakeShape(const Statement& statement, float scale) {
    const Clause& verb = statement.verb;
    const Shape& shape = *FindShape(verb.word);
    // The makers index the numbers directly and rely on this running first.
    verb.RequireNumbers(shape.minNumbers, shape.maxNumbers);
    for (std::size_t i = 0; i < shape.sizes; ++i)
        if (verb.Number(i, 1.0f) <= 0.0f)
            throw RecipeError(fmt::format("the sizes of \"{}\" must be above zero", verb.word));

    Solid solid = shape.make({statement, verb, scale});
    Deform(solid, statement);
    using enum Solid::Pattern;
    // "flat" wins over "smooth", and "stripes" over "bands", when a statement has both.
    return solid.Shade(statement.Has("flat")     ? kFlatCrease
                       : statement.Has("smooth") ? kSmoothCrease
                                                 : shape.crease,
                       statement.Has("stripes") ? Stripes
                       : statement.Has("bands") ? Bands
                                                : Plain);
}

} // namespace plink
