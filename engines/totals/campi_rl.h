#pragma once
// The fields of quadro RL that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RL, section "1" (layout RD4QUARL1 of "rd4quarl").
namespace rn::rl1 {
inline constexpr int RLIMP0125 = 125, RLIMP0139 = 139, RLIMP0153 = 153, RLIMP0181 = 181;
inline constexpr int RLIMP0195 = 195, RLIMP0202 = 202, RLIMP0209 = 209, RLIMP0216 = 216;
inline constexpr int RLIMP0223 = 223, RLIMP0230 = 230, RLIMP0244 = 244, RLIMP0251 = 251;
inline constexpr int RLIMP0258 = 258, RLIMP0286 = 286;
}  // namespace rn::rl1

// Quadro RL, section "2" (layout RD4QUARL2 of "rd4quarl").
namespace rn::rl2 {
inline constexpr int RLIMP0132 = 132, RLIMP0139 = 139, RLIMP0153 = 153, RLIMP0392 = 392;
inline constexpr int RLIMP0411 = 411;
}  // namespace rn::rl2

// Quadro RL, section "3" (layout RD4QUARL3 of "rd4quarl").
namespace rn::rl3 {
inline constexpr int RLIMP0245 = 245, RLIMP0252 = 252;
}  // namespace rn::rl3

// Quadro RL, a row of kind "B" (capital income) (layout RD4QUARLB of "rd4quarl").
namespace rn::rl_b {
inline constexpr int RLIMP0068 = 68, RLIMP0075 = 75, RLIMP0082 = 82, RLIMP0090 = 90;
inline constexpr int RLIMP0098 = 98, RLIMP0105 = 105, RLIMP0112 = 112, RLIMP0129 = 129;
}  // namespace rn::rl_b

// Quadro RL, a row of the kinds "D" to "I" (layout RD4QUARL of "rd4quarl").
namespace rn::rl {
inline constexpr int RLFLAG0250 = 250;
}  // namespace rn::rl
