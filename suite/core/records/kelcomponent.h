#pragma once
#include <string>

// What a record needs of a bound input control: the name of the field it shows and a way to
// refresh the shown value. The controls of suite/ui implement it; a record refreshes its attached
// components after setBuffer, reads, moves, Clear and after a field write through the layer.
class KelComponent {
public:
    virtual ~KelComponent() = default;
    // Name of the record field the control shows and edits.
    virtual std::string KelMacro() const = 0;
    // Shows the field's current value again.
    virtual void AggiornaDaRecord() = 0;
};
