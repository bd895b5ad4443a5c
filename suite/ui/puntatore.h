#pragma once
// The application's mouse pointer as it stood when an object was made, put back on demand: the
// pointers shown over it since (the hourglass of a long step, one a failing step left on) are
// taken off again, down to the one remembered. Pointers are the application's override cursors,
// a stack; without a graphical application there is none and nothing is done.
namespace suite::ui {

class PuntatoreSalvato {
public:
    PuntatoreSalvato();
    // Back to the pointer remembered; once (later calls do nothing).
    void Ripristina();

private:
    int profondita_ = 0;
    bool ripristinato_ = false;
};

// The number of pointers shown over the application's own.
int ProfonditaPuntatore();

}  // namespace suite::ui
