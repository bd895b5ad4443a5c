#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One line of a menu file (".mew") as a record. Writing PackedString parses a line into the
// properties, reading it gives the record back as a line. The texts are those of the file:
// single-byte CP1252, "§" is the byte 0xA7 (the field separator).
//
// Item lines begin with a blank and hold up to 14 fields separated by "§"; any other line is a
// keyword line "name=value" (node type 6). The record never fails and never reports: a field
// that is missing or cannot be read leaves its property at the default.
class cMenuItem {
public:
    // The field separator of item lines (CP1252 "§").
    static constexpr char Separatore = '\xA7';
    // Caption that a separator line (node type 4) always gets.
    static constexpr const char* CaptionSeparatore = "<---------->";

    cMenuItem() = default;

    std::int32_t rRiga() const { return rRiga_; }
    void rRiga(std::int32_t v) { rRiga_ = v; }
    std::int32_t rLivello() const { return rLivello_; }
    void rLivello(std::int32_t v) { rLivello_ = v; }
    std::int32_t rKey() const { return rKey_; }
    // Also raises LastKey when the new key is larger.
    void rKey(std::int32_t v);
    // Always 0; assignments are ignored.
    std::int32_t rImageId() const { return 0; }
    void rImageId(std::int32_t) {}
    const std::string& rIconId() const { return rIconId_; }
    // "0" stores the empty text.
    void rIconId(std::string_view v);
    const std::string& rCaption() const { return rCaption_; }
    void rCaption(std::string_view v) { rCaption_ = v; }
    // Empty while the node type is 1 (popup).
    std::string rClassName() const { return rNodeType_ == 1 ? std::string() : rClassName_; }
    void rClassName(std::string_view v) { rClassName_ = v; }
    const std::string& rShortcut() const { return rShortcut_; }
    void rShortcut(std::string_view v) { rShortcut_ = v; }
    const std::string& rComment() const { return rComment_; }
    void rComment(std::string_view v) { rComment_ = v; }
    std::int32_t rNodeType() const { return rNodeType_; }
    // 4 sets the caption to "<---------->", 1 empties the class name, anything but 2 empties rProcId.
    void rNodeType(std::int32_t v);
    const std::string& rProcId() const { return rProcId_; }
    void rProcId(std::string_view v) { rProcId_ = v; }
    bool rIsModal() const { return rIsModal_; }
    void rIsModal(bool v) { rIsModal_ = v; }
    bool rIsManutenzione() const { return rIsManutenzione_; }
    void rIsManutenzione(bool v) { rIsManutenzione_ = v; }
    const std::vector<std::string>& rArgs() const { return rArgs_; }
    void rArgs(std::vector<std::string> v) { rArgs_ = std::move(v); }
    std::int32_t rIndexTopic() const { return rIndexTopic_; }
    void rIndexTopic(std::int32_t v) { rIndexTopic_ = v; }

    // The text after the "@" of the first argument element that begins with "@"; "" when none.
    std::string GroupKey() const;
    // True when some argument element contains the tag ("#" put in front when missing), exact case.
    bool CheckTag(std::string_view TagName) const;
    bool Disabled() const { return CheckTag("#DISABLED"); }
    std::int32_t LastKey() const { return lastKey_; }
    bool Loaded() const { return loaded_; }
    void Loaded(bool v) { loaded_ = v; }
    std::int32_t IDMenu() const { return idMenu_; }
    void IDMenu(std::int32_t v) { idMenu_ = v; }
    // The caption without "&" marks once a line is loaded; unchanged before.
    std::string FilteredCaption() const;
    // The record as a line.
    std::string PackedString() const;
    // Parses a line into the record.
    void PackedString(std::string_view riga);
    const std::string& Path() const { return path_; }
    void Path(std::string_view v) { path_ = v; }
    // Empties the line properties; FullReset also sets LastKey to 0. IDMenu and Path stay.
    void Reset(bool FullReset);

    // The command name of a class name beginning with "*" or "?": the second character in upper
    // case followed by the rest in lower case ("*FINDMENUITEM" -> "Findmenuitem").
    static std::string NomeComando(std::string_view classe);
    // The number at the start of a text (leading blanks skipped, 0 when there is none), rounded;
    // false when the number does not fit 32 bits.
    static bool NumeroIniziale(std::string_view testo, std::int32_t& valore);

private:
    std::int32_t rRiga_ = 0;
    std::int32_t rLivello_ = 0;
    std::int32_t rKey_ = 0;
    std::string rIconId_;
    std::string rCaption_;
    std::string rClassName_;
    std::string rShortcut_;
    std::string rComment_;
    std::int32_t rNodeType_ = 0;
    std::string rProcId_;
    bool rIsModal_ = false;
    bool rIsManutenzione_ = false;
    std::vector<std::string> rArgs_{std::string()};
    std::int32_t rIndexTopic_ = 0;
    std::int32_t lastKey_ = 0;
    bool loaded_ = false;
    std::int32_t idMenu_ = 0;
    std::string path_;
};
