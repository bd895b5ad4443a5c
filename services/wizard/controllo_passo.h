#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "records/records.h"

class QWidget;

namespace suite::ui {
class HelpHtml;
}

// A step control: the job's own page of the wizard, created by class name (ProgID) on one of the
// custom steps and driven by its members. The window reaches them as the original reached them
// late bound: every member but Validate may be missing (the default does nothing).
namespace wizard {

class CSelections;

class ControlloPasso {
public:
    virtual ~ControlloPasso() = default;
    // The class part of the control's ProgID (what a type-name test compares).
    virtual std::string TypeName() const = 0;
    // The widget the window places on the step's page.
    virtual QWidget* Widget() = 0;
    virtual void Load() {}
    virtual void Unload() {}
    virtual void OnStep() {}
    // False keeps the wizard on the step.
    virtual bool Validate() = 0;
    virtual void Selections(CSelections* s) { selezioni_ = s; }
    virtual void Record(std::shared_ptr<::Record> r) { record_ = std::move(r); }
    // The wizard's help object (its help file, the wizard window as owner).
    virtual void HtmlHelp(std::shared_ptr<suite::ui::HelpHtml> h) { help_ = std::move(h); }
    CSelections* Selezioni() const { return selezioni_; }
    const std::shared_ptr<::Record>& RecordPasso() const { return record_; }
    const std::shared_ptr<suite::ui::HelpHtml>& HtmlHelp() const { return help_; }

protected:
    CSelections* selezioni_ = nullptr;
    std::shared_ptr<::Record> record_;
    std::shared_ptr<suite::ui::HelpHtml> help_;
};

using FabbricaControlloPasso = std::function<std::shared_ptr<ControlloPasso>()>;
// Step controls by ProgID (matched without regard to case). A name that is not registered gives
// nullptr: the step then shows an empty page.
void RegistraControlloPasso(std::string_view progid, FabbricaControlloPasso fabbrica);
std::shared_ptr<ControlloPasso> CreaControlloPasso(std::string_view progid);

}  // namespace wizard
