#pragma once
// The colour of each row of the card-style button's middle at its three exact heights (red
// artwork, 0xBBGGRR), shared by the button and the drawing of its end pictures.

#include <array>
#include <cstdint>
#include <vector>

namespace varko::buttongradient {

// Rows of the 30-pixel button (29 rows).
inline constexpr std::array<std::uint32_t, 29> kRows30{
    0x000080, 0x000011, 0x5B5B87, 0xADADE8, 0xA3A3DF, 0x9999D7, 0x9191CF, 0x8888C8,
    0x7F7FC2, 0x7575BC, 0x6C6CB8, 0x6363B4, 0x5959B2, 0x5050B0, 0x242498, 0x000088,
    0x000090, 0x000099, 0x0000A1, 0x0000AA, 0x0000B2, 0x0000BB, 0x0000C3, 0x0000CC,
    0x0000D4, 0x0000DD, 0x0000E5, 0x0000EE, 0x000080};

inline std::uint32_t bgr(int r, int g, int b) {
    return (std::uint32_t(b) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(r);
}

// The taller buttons follow the same pattern: a dark top row, a nearly black row, a highlight
// band fading from pale to middle red, a dark row, a band of pure reds growing brighter, and a
// dark bottom row.
inline std::vector<std::uint32_t> build(std::uint32_t black, std::uint32_t bandFirst,
                                        std::uint32_t bandTop, std::uint32_t bandEnd, int bandRows,
                                        std::uint32_t darkRow, int redFrom, int redTo,
                                        int redRows) {
    std::vector<std::uint32_t> rows{0x000080, black, bandFirst};
    auto channel = [](std::uint32_t c, int shift) { return int((c >> shift) & 0xFF); };
    for (int i = 0; i < bandRows - 1; ++i) {
        const double t = bandRows > 2 ? double(i) / (bandRows - 2) : 1.0;
        auto mix = [&](int shift) {
            return int(channel(bandTop, shift) +
                       (channel(bandEnd, shift) - channel(bandTop, shift)) * t + 0.5);
        };
        rows.push_back(bgr(mix(0), mix(8), mix(16)));
    }
    rows.push_back(darkRow);
    for (int i = 0; i < redRows; ++i)
        rows.push_back(bgr(redFrom + (redTo - redFrom) * i / (redRows - 1), 0, 0));
    rows.push_back(0x000080);
    return rows;
}

inline const std::vector<std::uint32_t>& rows(int height) {
    static const std::vector<std::uint32_t> r30(kRows30.begin(), kRows30.end());
    static const std::vector<std::uint32_t> r45 =
        build(0x00000B, 0x5D5D84, 0xB4B4EF, 0x4A4AAF, 20, 0x222299, 136, 244, 20);
    static const std::vector<std::uint32_t> r60 =
        build(0x000009, 0x5E5E83, 0xB7B7F3, 0x4747AC, 27, 0x212196, 132, 246, 28);
    return height >= 60 ? r60 : height >= 45 ? r45 : r30;
}

} // namespace varko::buttongradient
