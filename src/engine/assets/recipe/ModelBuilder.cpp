/*
 * Builds a model's vertices and joints by running the lines of a recipe. RunLines handles
 * conditions and offers each other line to Declare, which changes the current scope or records a
 * part; what Declare declines goes to PlaceCopies. That makes one inner scope per copy, lets Place
 * add a shape or joint or run a part or another recipe, and then runs the indented lines in the
 * same scope. Any RecipeError ends the build, and Make reports it and returns null.
 */
#include "engine/assets/recipe/ModelBuilder.h"

#include "engine/assets/Resources.h"
#include "engine/assets/recipe/Shapes.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <utility>

namespace plink {
namespace {

// These stop a recipe that uses itself, or that repeats without measure.
constexpr int kDeepestNesting = 40;
// The limit for one modifier. The next one holds for a single line and, through m_Placed, for the
// whole model with its parts and used recipes.
constexpr int kMostCopies = 200;
constexpr int kMostPlacements = 20000;

// A model that stands on the ground is darker over this part of its height, up to a limit.
constexpr float kShadedPart = 0.45f;
constexpr float kHighestShade = 0.4f;
constexpr float kDeepestFoot = -0.06f;

constexpr std::pair<std::string_view, Finish> kFinishes[] = {
    {"matte", Finish::Matte}, {"shiny", Finish::Shiny}, {"glow", Finish::Glow}, {"tread", Finish::Tread}};

// One of the places at which a line is drawn.
struct Copy {
    // Relative to the scope that the line stands in. The index is set only for ring, row and
    // repeat, and becomes $i.
    Mat4 transform{1.0f};
    std::string jointSuffix;
    std::optional<int> index;
};

// The copies that one modifier asks for; a single plain one if it is not a modifier that copies.
std::vector<Copy> CopiesFor(const Clause& clause) {
    const Mat4 identity(1.0f);
    // The copy as written takes "_r", the one with x negated "_l".
    if (clause.word == "mirror")
        return {{identity, "_r"}, {glm::scale(identity, Vec3(-1.0f, 1.0f, 1.0f)), "_l"}};
    if (clause.word == "mirrorz")
        return {{identity, "_f"}, {glm::scale(identity, Vec3(1.0f, 1.0f, -1.0f)), "_b"}};
    const bool isRing = clause.word.starts_with("ring");
    if (!isRing && clause.word != "row" && clause.word != "repeat")
        return {Copy()};

    const int count = clause.Count(0, kMostCopies);
    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) {
        // Centres the copies: four of them get -1.5, -0.5, 0.5 and 1.5, and a row of three with a
        // step of 2 lies at -2, 0 and 2.
        const float fromMiddle = float(i) - 0.5f * float(count - 1);
        Mat4 transform = identity;
        if (isRing) {
            const Vec3 axis = clause.word == "ringx" ? kRight : clause.word == "ringz" ? kForward : kUp;
            // With a count alone the copies share the full circle, four at 0, 90, 180 and 270
            // degrees, so the last does not fall on the first. With an angle they span it from end
            // to end: three over 90 degrees stand at -45, 0 and 45. The max keeps a single copy
            // from dividing by zero.
            const float degrees = clause.numbers.size() == 1
                                      ? 360.0f * float(i) / float(count)
                                      : clause.numbers[1] * fromMiddle / float(std::max(count - 1, 1));
            transform = glm::mat4_cast(AngleAxis(degrees, axis));
        } else if (clause.word == "row") {
            transform =
                glm::translate(identity, Vec3(clause.numbers[1], clause.numbers[2], clause.numbers[3]) * fromMiddle);
        }
        // A repeat leaves the transform alone, so its copies differ only through their variables.
        // Suffixes count from 1 and indices from 0: the copy "_1" has $i 0.
        copies.push_back({transform, fmt::format("_{}", i + 1), i});
    }
    return copies;
}

// Each modifier copies all that the ones before it have made.
std::vector<Copy> CopiesOf(const Statement& statement) {
    std::vector<Copy> copies(1);
    for (const Clause& modifier : statement.modifiers) {
        std::vector<Copy> next;
        // A row of 2 followed by a mirror gives the suffixes _1_r, _2_r, _1_l and _2_l. Where
        // several modifiers count, $i follows the first of them.
        for (const Copy& outer : CopiesFor(modifier))
            for (const Copy& inner : copies)
                next.push_back({outer.transform * inner.transform, inner.jointSuffix + outer.jointSuffix,
                                inner.index ? inner.index : outer.index});
        if (next.size() > std::size_t(kMostPlacements))
            throw RecipeError("this makes too many copies");
        copies = std::move(next);
    }
    return copies;
}

// One number scales evenly, and a missing one repeats the first: "2 1" means 2, 1, 2. Zero is
// refused because the matrices are inverted later for joints and normals.
Vec3 ScaleOf(const Clause& clause) {
    clause.RequireNumbers(1, 3);
    const Vec3 scale(clause.numbers[0], clause.Number(1, clause.numbers[0]), clause.Number(2, clause.numbers[0]));
    if (scale.x * scale.y * scale.z == 0.0f)
        throw RecipeError("a scale cannot be zero");
    return scale;
}

// Scaled, then turned in the order of writing, then moved.
Mat4 TransformOf(const Statement& statement) {
    Vec3 position(0.0f), scale(1.0f);
    Quat rotation = kNoRotation;
    for (const Clause& modifier : statement.modifiers) {
        const std::string& word = modifier.word;
        const Vec3 values(modifier.Number(0, 0.0f), modifier.Number(1, 0.0f), modifier.Number(2, 0.0f));
        // Takes the axis from the last letter, so "x" and "rx" both give (1, 0, 0). Other words
        // get a meaningless axis, but their branches do not use it.
        const Vec3 axis(word.back() == 'x', word.back() == 'y', word.back() == 'z');
        if (word == "at")
            position += values;
        else if (word == "x" || word == "y" || word == "z")
            position += axis * values.x;
        else if (word == "rot")
            rotation = FromEuler(values) * rotation;
        else if (word == "rx" || word == "ry" || word == "rz")
            rotation = AngleAxis(values.x, axis) * rotation;
        else if (word == "scale")
            scale *= ScaleOf(modifier);
    }
    // Each glm call multiplies on the right, so the scale, written last, reaches the vertices
    // first. Positions have simply been added up and are not affected by the turns.
    return glm::scale(glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation), scale);
}

// Leaves the finish alone if the line names none; if it names several, the later one in the table
// wins.
Paint WithFinish(Paint paint, const Statement& statement) {
    for (const auto& [word, finish] : kFinishes)
        if (statement.Has(word))
            paint.finish = finish;
    return paint;
}

void SetVariables(const Statement& statement, RecipeScope& scope) {
    for (const auto& [name, value] : statement.settings)
        scope.SetVariable(name, value);
}

// The cube root of the change in volume: scales of 1, 2 and 4 give 2. The absolute value keeps
// mirrored frames positive.
float MeanScale(const Mat4& transform) {
    return std::cbrt(std::abs(glm::determinant(glm::mat3(transform))));
}

void Require(bool condition, std::string_view problem) {
    if (!condition)
        throw RecipeError(std::string(problem));
}

} // namespace

template <class GetRecipe>
ModelRef ModelBuilder::Make(std::string name, const ModelVariant& variant, GetRecipe getRecipe) {
    const auto model = std::make_shared<Model>();
    model->name = std::move(name);
    model->variant = variant;
    try {
        // Inside the try, so that errors in reading the recipe are reported as well.
        // BuildFromText's function returns a recipe by value; the reference keeps it alive while
        // m_Parts points into its lines.
        const Recipe& recipe = getRecipe(model->name);
        ModelBuilder builder(*model);
        RecipeScope scope(variant);
        builder.RunLines(recipe.file, recipe.lines, scope);
        // A "shade" line overrides this. Otherwise a model that reaches further down than
        // kDeepestFoot gets no shade, and a standing one gets part of its height: a top at 0.5
        // gives 0.225, and a top at 2 would give 0.9 but is held to 0.4.
        const bool stands = model->bounds.min.y > kDeepestFoot;
        model->shadeHeight =
            builder.m_ShadeHeight.value_or(stands ? std::min(model->bounds.max.y * kShadedPart, kHighestShade) : 0.0f);
    } catch (const RecipeError& error) {
        Resources::ReportMalformed(error.file.empty() ? Recipe::FileOf(model->name) : error.file, error.line,
                                   error.what());
        return nullptr;
    }
    model->vertices.shrink_to_fit();
    model->indices.shrink_to_fit();
    return model;
}

ModelRef ModelBuilder::Build(std::string name, const ModelVariant& variant) {
    return Make(std::move(name), variant, Recipe::Load);
}

ModelRef ModelBuilder::BuildFromText(std::string name, std::string_view text, const ModelVariant& variant) {
    return Make(std::move(name), variant,
                [text](std::string_view modelName) { return Recipe::Parse(Recipe::FileOf(modelName), text); });
}

void ModelBuilder::RunLines(const std::string& file, Lines lines, RecipeScope& scope) {
    // Counts every level on the way down, whether indented lines, parts, or used and included
    // recipes, so a circle of any of these ends here.
    Require(++m_Depth <= kDeepestNesting, "this is nested too deeply; does it use itself?");
    // Whether the line before was an "if", and whether that held.
    enum class Branch { None, Taken, Passed } branch = Branch::None;
    for (const RecipeLine& line : lines) {
        try {
            const std::string& verb = line.words.front();
            // Reset for each line, so an "else" is accepted only directly after its "if", and not
            // after another "else".
            const Branch before = std::exchange(branch, Branch::None);
            if (verb == "if") {
                Require(line.words.size() > 1 && !line.children.empty(), "\"if\" needs a condition and lines below");
                // Several conditions on one line must all hold.
                const bool holds = std::ranges::all_of(FillIn(std::span(line.words).subspan(1), scope),
                                                       [&](const std::string& word) { return scope.Holds(word); });
                branch = holds ? Branch::Taken : Branch::Passed;
                // Runs in the same scope, not an inner one, so a "let" or "palette" below an "if"
                // still counts for the lines after it.
                if (holds)
                    RunLines(file, line.children, scope);
            } else if (verb == "else") {
                Require(before != Branch::None && line.words.size() == 1, "\"else\" stands alone, after an \"if\"");
                if (before == Branch::Passed)
                    RunLines(file, line.children, scope);
            } else if (!Declare(file, line, scope)) {
                PlaceCopies(file, line, scope);
            }
        } catch (RecipeError& error) {
            // The error passes through every enclosing RunLines. Only the innermost fills in the
            // place, so the report names the line that failed and not the one that led to it.
            if (error.file.empty())
                error = RecipeError(error.what(), file, line.number);
            throw;
        }
    }
    // An error skips this, but it also ends the whole build.
    --m_Depth;
}

// Gives false for a line that is no declaration, which RunLines then places. Declarations work
// from their line onwards and do not alter what is already placed.
bool ModelBuilder::Declare(const std::string& file, const RecipeLine& line, RecipeScope& scope) {
    const std::string& verb = line.words.front();
    if (verb == "part") {
        // Place looks for shapes first, so a part with a shape's name could not be reached.
        Require(line.words.size() > 1 && !IsShape(line.words[1]), "a part needs a name of its own");
        // Keeps pointers only, so the recipe must outlast the builder. Parts belong to the builder
        // and not to a scope: one declared in a used recipe stays known afterwards, and a later
        // one of the same name replaces it.
        m_Parts[line.words[1]] = {&file, &line};
        // Returns ahead of the check at the end, because the lines below a part are its body.
        return true;
    }
    if (verb == "include") {
        // Included lines run in the caller's own scope, so their variables and palettes remain. A
        // "use" gets an inner scope instead.
        for (const std::string& name : FillIn(std::span(line.words).subspan(1), scope)) {
            const Recipe& recipe = Recipe::Load(name);
            RunLines(recipe.file, recipe.lines, scope);
        }
    } else if (verb == "palette") {
        DeclarePalette(FillIn(line.words, scope), scope);
    } else if (verb == "let" || verb == "scale" || verb == "shadow" || verb == "shade") {
        const Statement statement(FillIn(line.words, scope));
        const Clause& clause = statement.verb;
        Require(statement.modifiers.empty() && statement.color.empty(), "this line takes no colour and no modifier");
        if (verb == "let") {
            SetVariables(statement, scope);
        } else if (verb == "scale") {
            scope.m_ToModel = glm::scale(scope.m_ToModel, ScaleOf(clause));
        } else if (verb == "shadow") {
            clause.RequireNumbers(1, 2);
            // Stores the centre and two side vectors in model space. With one number, front and
            // back are the same, so both sides get that size.
            m_Model.shadows.push_back({Vec3(scope.m_ToModel[3]), Vec3(scope.m_ToModel[0]) * clause.numbers.front(),
                                       Vec3(scope.m_ToModel[2]) * clause.numbers.back()});
        } else {
            clause.RequireNumbers(1, 1);
            // Brought to the model's units, as the line may stand in a scaled scope. The last such
            // line to run wins.
            m_ShadeHeight = clause.numbers.front() * MeanScale(scope.m_ToModel);
        }
    } else {
        return false;
    }
    Require(line.children.empty(), "nothing can be indented below this line");
    return true;
}

// A finish named on the line goes to all the slots that it sets.
void ModelBuilder::DeclarePalette(const Words& words, RecipeScope& scope) const {
    const Statement statement(words);
    Require(statement.color.empty() && !statement.settings.empty(), "a palette is written as slot=colour");
    for (const auto& [slot, color] : statement.settings)
        scope.SetSlot(slot, WithFinish(scope.ReadPaint(color), statement));
}

void ModelBuilder::PlaceCopies(const std::string& file, const RecipeLine& line, const RecipeScope& scope) {
    // Read in the outer scope, since the modifiers must be known before there are copies to count.
    const Statement first(FillIn(line.words, scope));
    const bool varies =
        std::ranges::any_of(line.words, [](const std::string& word) { return word.find('$') != word.npos; });
    for (const Copy& copy : CopiesOf(first)) {
        // Counted before the condition is tested, so copies that an "if" leaves out use up the
        // limit too.
        Require(++m_Placed <= kMostPlacements, "this makes too many copies");
        RecipeScope inner = scope.Inner();
        std::optional<Statement> own;
        if (copy.index)
            inner.SetVariable("i", std::to_string(*copy.index));
        // Reading the words again gives each counted copy its own $i and fresh $r values. The two
        // copies of a plain mirror have no index and share the first reading, so both sides match
        // even with $r.
        if (copy.index && varies)
            own.emplace(FillIn(line.words, inner));
        const Statement& statement = own ? *own : first;
        // Tested for each copy with its own $i: a row of three with the condition $i!=1 loses its
        // middle one.
        if (std::ranges::any_of(statement.modifiers, [&](const Clause& modifier) {
                return modifier.word == "if" && !inner.Holds(modifier.argument);
            }))
            continue;
        // The line's own transform acts first and the copying after it, so "at 1 0 0" with a ring
        // of 4 sets four copies on a circle of radius 1.
        inner.m_ToModel = scope.m_ToModel * copy.transform * TransformOf(statement);
        // Handed down to the lines below, so that joints inside copied groups get different names.
        inner.m_JointSuffix += copy.jointSuffix;
        // Can only be switched on, so everything below a still line is still as well.
        inner.m_Still |= statement.Has("still");
        // A line without a colour keeps the paint around it, but may still change its finish.
        inner.m_Paint =
            WithFinish(statement.color.empty() ? scope.m_Paint : scope.ReadPaint(statement.color), statement);
        // Must come before the indented lines: a joint enters itself in the scope here, and they
        // are then attached to it.
        Place(statement, inner);
        RunLines(file, line.children, inner);
    }
}

void ModelBuilder::Place(const Statement& statement, RecipeScope& scope) {
    const Clause& verb = statement.verb;
    if (IsShape(verb.word)) {
        Require(statement.settings.empty(), "a shape takes no name=value");
        AddShape(statement, scope);
        return;
    }
    const auto part = m_Parts.find(verb.word);
    if (verb.word == "joint") {
        // In a still scope no joint is made, and what lies below stays with the joint above.
        if (!scope.m_Still)
            AddJoint(verb.argument + scope.m_JointSuffix, scope);
    } else if (verb.word == "use") {
        const Recipe& recipe = Recipe::Load(verb.argument);
        // Keeps the variables, palette and scale of the used recipe from reaching the lines after
        // this one.
        RecipeScope inner = scope.Inner();
        SetVariables(statement, inner);
        RunLines(recipe.file, recipe.lines, inner);
    } else if (part != m_Parts.end()) {
        // Passes a copy, so that running the part cannot change it, even if its lines declare a
        // part of the same name.
        PlacePart(Part(part->second), statement, scope);
    } else if (verb.word != "group") {
        throw RecipeError(fmt::format("\"{}\" is neither a shape nor a part", verb.word));
    }
    // Shapes have returned by now; nothing else takes numbers after its name.
    verb.RequireNumbers(0, 0);
}

void ModelBuilder::PlacePart(const Part& part, const Statement& statement, const RecipeScope& scope) {
    // The defaults and colour on the "part" line are worked out where the part is placed, not
    // where it is declared, so they can use variables from here.
    const Statement definition(FillIn(std::span(part.definition->words).subspan(1), scope));
    for (const auto& setting : statement.settings)
        if (std::ranges::none_of(definition.settings, [&](const auto& known) { return known.first == setting.first; }))
            throw RecipeError(fmt::format("\"{}\" has no setting \"{}\"", definition.verb.word, setting.first));
    // The defaults go in first and the caller's settings over them: a part declared with h=1 and
    // placed with h=2 sees 2.
    RecipeScope inner = scope.Inner();
    SetVariables(definition, inner);
    SetVariables(statement, inner);
    // The part's colour is only a default. A colour on the placing line is already in the scope's
    // paint and wins; a finish from that line applies either way.
    if (statement.color.empty() && !definition.color.empty())
        inner.m_Paint = WithFinish(scope.ReadPaint(definition.color), statement);
    RunLines(*part.file, part.definition->children, inner);
}

void ModelBuilder::AddJoint(const std::string& name, RecipeScope& scope) {
    std::vector<ModelJoint>& joints = m_Model.joints;
    if (std::ranges::count(joints, name, &ModelJoint::name) > 0)
        throw RecipeError(fmt::format("there already is a joint \"{}\"", name));
    // A joint is only moved and turned. Scale and mirroring stay in its vertices, so that one clip suits both sides.
    const Mat4& frame = scope.m_ToModel;
    // The turn is made from the z and y axes alone. A quaternion cannot hold a reflection, so the
    // x axis follows from these two even in a mirrored frame.
    const Mat4 toModel = glm::translate(Mat4(1.0f), Vec3(frame[3])) *
                         glm::mat4_cast(LookRotation(Vec3(frame[2]), Normalized(Vec3(frame[1]))));
    // Movement is relative to the joint above, so position and rotation are stored that way. The
    // matrix to the model is kept too, for joints and shapes that are added below this one.
    const Mat4 toParent = glm::inverse(joints[scope.m_Joint].toModel) * toModel;
    joints.push_back({name, scope.m_Joint, Vec3(toParent[3]), glm::quat_cast(toParent), toModel});
    // An index rather than a pointer, since the list may move as it grows.
    scope.m_Joint = int(joints.size()) - 1;
}

void ModelBuilder::AddShape(const Statement& statement, const RecipeScope& scope) {
    Solid::Surface surface = MakeShape(statement, MeanScale(scope.m_ToModel));
    Require(!surface.indices.empty(), "this shape has no surface");
    // Stripes win if a line has both. Without either, the second paint is the scope's own and the
    // corner's flag makes no difference.
    const Clause* pattern = statement.Has("stripes") ? statement.Find("stripes") : statement.Find("bands");
    const Paint second = pattern ? scope.ReadPaint(pattern->argument) : scope.m_Paint;
    // Measured in the shape's own space, so the run from the bottom to the top colour turns along
    // with the shape.
    const auto [lowest, highest] =
        std::ranges::minmax(surface.corners, {}, [](const Solid::Corner& corner) { return corner.position.y; });
    const Mat4 toJoint = glm::inverse(m_Model.joints[scope.m_Joint].toModel) * scope.m_ToModel;
    // Under an uneven scale the plain matrix would tilt normals off their surface; the inverse
    // transpose keeps them upright on it.
    const glm::mat3 normalToJoint = glm::transpose(glm::inverse(glm::mat3(toJoint)));

    // Mirroring turns triangles inside out.
    if (glm::determinant(glm::mat3(toJoint)) < 0.0f)
        std::ranges::reverse(surface.indices);
    // Shifts the indices past the vertices already there, so this must come before the new ones
    // are added.
    for (const std::uint32_t index : surface.indices)
        m_Model.indices.push_back(std::uint32_t(m_Model.vertices.size()) + index);

    for (const Solid::Corner& corner : surface.corners) {
        const Vec3 inModel(scope.m_ToModel * Vec4(corner.position, 1.0f));
        Bounds& bounds = m_Model.bounds;
        // The first vertex sets both ends. Starting from zero would wrongly draw the origin into
        // the bounds of a model that lies away from it.
        bounds = m_Model.vertices.empty() ? Bounds{inModel, inModel}
                                          : Bounds{glm::min(bounds.min, inModel), glm::max(bounds.max, inModel)};
        const Paint& paint = corner.secondColor ? second : scope.m_Paint;
        const float height = InverseLerp(lowest.position.y, highest.position.y, corner.position.y);
        // The half makes the cut to whole numbers round to the nearest: 1 gives 255.5 and is
        // stored as 255, 0 gives 0.5 and is stored as 0.
        const Vec3 color = glm::mix(paint.bottom, paint.top, height) * 255.0f + 0.5f;
        // The position is relative to the joint, but the height beside it is taken in the model.
        m_Model.vertices.push_back({Vec3(toJoint * Vec4(corner.position, 1.0f)),
                                    Normalized(normalToJoint * corner.normal), inModel.y, std::uint8_t(color.r),
                                    std::uint8_t(color.g), std::uint8_t(color.b), paint.finish,
                                    std::uint32_t(scope.m_Joint)});
    }
}

ModelBuilder::Words ModelBuilder::FillIn(std::span<const std::string> words, const RecipeScope& scope) {
    Words filled(words.begin(), words.end());
    for (std::string& word : filled) {
        for (std::size_t at = 0; (at = word.find('$', at)) != word.npos;) {
            // A name runs over small letters, digits and underscores, so "$size-1" asks for
            // "size". At the end of a word nothing is found, and substr takes the rest.
            const std::size_t end = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_", at + 1);
            const std::string name = word.substr(at + 1, end - at - 1);
            // Each $r is drawn anew, from -1 to 1 in steps of 0.001: a remainder of 1500 gives
            // 0.5. A negative value may follow an operator, as Expression reads "1--0.5" as 1.5.
            const std::string value =
                name == "r" ? fmt::format("{}", float(m_Chance() % 2001) / 1000.0f - 1.0f) : scope.Variable(name);
            word.replace(at, name.size() + 1, value);
            // Goes on behind the inserted value, so a $ inside it is not filled in again and the
            // loop comes to an end.
            at += value.size();
        }
    }
    return filled;
}

} // namespace plink
