#include "world/buildings/BuildingCreatedData.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>

#include <cmath>

namespace plink {

namespace {

constexpr float kSamenessTolerance = 0.01f;

bool IsNear(float a, float b) {
    return std::abs(a - b) < kSamenessTolerance;
}

// At most seven significant digits; "1E-05" below 0.0001. A negative zero is written without its sign, and a value that
// is no number as 0, since no reader takes it and a recovery would stop at it and lose every building after it.
std::string CoordinateText(float value) {
    return value == 0.0f || !std::isfinite(value) ? "0" : fmt::format("{:.7G}", value);
}

} // namespace

std::string BuildingCreatedData::ToTextString() const {
    return fmt::format("{} {} {} {} {} {} {:d};", m_TechName, m_Index, CoordinateText(m_PosX), CoordinateText(m_PosY),
                       CoordinateText(m_PosZ), CoordinateText(m_Angle), m_Placed);
}

bool BuildingCreatedData::FromTextString(std::string_view techname, std::string_view index, std::string_view posx,
                                         std::string_view posy, std::string_view posz, std::string_view angle,
                                         std::string_view placed) {
    const std::optional<int> flag = Strings::ParseInt(placed);
    const std::optional<int> position = Strings::ParseInt(index);
    const std::optional<float> x = Strings::ParseFloat(posx);
    const std::optional<float> y = Strings::ParseFloat(posy);
    const std::optional<float> z = Strings::ParseFloat(posz);
    const std::optional<float> degrees = Strings::ParseFloat(angle);
    if (!flag || !position || !x || !y || !z || !degrees)
        return false;
    *this = {*flag == 1, std::string(techname), *x, *y, *z, std::nearbyint(*degrees), *position};
    return true;
}

bool BuildingCreatedData::IsSameAs(const BuildingCreatedData& otherData) const {
    return m_Index == otherData.m_Index && m_Placed == otherData.m_Placed && m_TechName == otherData.m_TechName &&
           IsNear(m_Angle, otherData.m_Angle) && IsNear(m_PosX, otherData.m_PosX) && IsNear(m_PosY, otherData.m_PosY) &&
           IsNear(m_PosZ, otherData.m_PosZ);
}

} // namespace plink
