#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vek::iface::xtmi {

/// The corrections of one colour, a value from -127 to 127 for each position across the sheet.
using ManualShadingCorrectionRow = std::vector<std::int32_t>;

/// The default value corrects nothing.
class ManualShadingCorrectionTable {
public:
    static constexpr std::size_t rowLength = 13;
    static constexpr std::int32_t largestCorrection = 127;

    ManualShadingCorrectionRow getC() const { return c_; }
    ManualShadingCorrectionRow getM() const { return m_; }
    ManualShadingCorrectionRow getY() const { return y_; }
    ManualShadingCorrectionRow getK() const { return k_; }

    void setC(ManualShadingCorrectionRow row) { c_ = std::move(row); }
    void setM(ManualShadingCorrectionRow row) { m_ = std::move(row); }
    void setY(ManualShadingCorrectionRow row) { y_ = std::move(row); }
    void setK(ManualShadingCorrectionRow row) { k_ = std::move(row); }

    bool operator==(const ManualShadingCorrectionTable&) const = default;

private:
    ManualShadingCorrectionRow c_ = ManualShadingCorrectionRow(rowLength);
    ManualShadingCorrectionRow m_ = ManualShadingCorrectionRow(rowLength);
    ManualShadingCorrectionRow y_ = ManualShadingCorrectionRow(rowLength);
    ManualShadingCorrectionRow k_ = ManualShadingCorrectionRow(rowLength);
};

}  // namespace vek::iface::xtmi
