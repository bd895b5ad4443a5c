#pragma once
// The pictures of the wizard window, as the suite's resource object gives them by number: the
// step pictures (1, 4, 9) that stand at the left of the introduction page and the header
// pictures (2, 3, 8) at the right of the title band. They are drawn here, in the wizard's
// colours; any other number is the empty picture (number 0 among them).
#include <QPixmap>

namespace wizard {

inline constexpr int LarghezzaImmaginePasso = 2505;   // twips
inline constexpr int AltezzaImmaginePasso = 4755;
inline constexpr int LarghezzaImmagineTestata = 795;
inline constexpr int AltezzaImmagineTestata = 780;

QPixmap ImmagineRisorsa(int numero);

// The step and header pictures of an icon style (the step engine's Style): 1 gives 1 and 3,
// 2 gives 9 and 8, 3 gives 4 and 2, any other style 0 and 0.
struct ImmaginiStile {
    int passo;
    int testata;
};
ImmaginiStile ImmaginiDelloStile(int stile);

}  // namespace wizard
