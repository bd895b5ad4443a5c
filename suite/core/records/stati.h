#pragma once
// What Record::State() says of a record's last read or write. The negative states are failures.
// A quadro's list (RegistroQuadro::State()) answers the first and the third.
namespace records {
inline constexpr int StatoFatto = 0;          // read (the record is in the buffer) or written
inline constexpr int StatoNessunRecord = 1;   // no record with the key, or none further on
inline constexpr int StatoErrore = -1;        // the archive answered an error: Iserrno() says which
inline constexpr int StatoBloccoNegato = -2;  // a read with lock found no record, or one locked by another
}  // namespace records
