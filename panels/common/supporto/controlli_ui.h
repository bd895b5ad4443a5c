#pragma once
// The controls and views of the suite's forms, declared for the panel headers that only name
// them; a source that builds or calls them includes their own headers.
namespace suite::ui {
class KelCF;
class KelCheck;
class KelCombo;
class KelComune;
class KelControlloBase;
class KelDisplay;
class KelInput;
class KelLabel;
class KelSpread;
class Log;
class SectionTitler;
class ucRedQuadriMul;
}  // namespace suite::ui
