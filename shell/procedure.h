#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Dichiarazione;
class ProceduraDichiarazione;

// The procedure tables: a procedure number (1-23) to the names the shell needs, and back.
// Numbers 2, 3, 22 and any number outside 1-23 have no entry: every text is "" and the company
// code lies at 18.
//
// Where a procedure works on "the active procedure" it reads ClMdi.Procedura of the frame's
// container (0 when there is no frame); the overloads with an explicit procedure serve the
// callers that already hold it, and the tests.

std::string fnNomeProcedura(std::int32_t procedura);
// "REDD" and "REDD_BIS" give the active procedure; the match is exact.
std::int32_t fnNumeroProcedura(std::string_view nome);
std::int32_t fnNumeroProcedura(std::string_view nome, std::int32_t proceduraAttiva);
// Procedure 6: "ENC" for a non-commercial body (fnSoggettoTipoE), else "USC".
std::string fnCodiceModello();
std::string fnCodiceModello(std::int32_t procedura, ::Dichiarazione* d);
std::string fnFileMenu(std::int32_t procedura);
std::string fnDescrittoreNote(std::int32_t procedura);
std::string fnArchivioNote(std::int32_t procedura);
// 1-based position of the company code in an anagraphic record of the procedure.
int PosizioneCodiceAzienda(std::int32_t procedura);
// The company code in the record (two bytes at the procedure's position, read by ldint); 0 when
// the record is too short.
std::int16_t fnCodiceAziendaDaBuffer(std::string_view record);
std::int16_t fnCodiceAziendaDaBuffer(std::string_view record, std::int32_t procedura);
bool fnProceduraRedditi(std::int32_t procedura);
::ProceduraDichiarazione* fnProceduraDichiarazione(::Dichiarazione* d, std::int32_t procedura);
// Procedure 6: the title, cut to its first 7 characters when it holds "-", followed by the
// description of the company's subject type ("C" "Redditi Società di Capitali", "E" "Redditi Enti
// non Commerciali", any other nothing). Other procedures: the title.
std::string fnDescrizioneModelloSocieta(std::string_view titolo);
std::string fnDescrizioneModelloSocieta(std::string_view titolo, std::int32_t procedura,
                                        std::string_view anagProcedura);

// The declarant's type that an anagraphic record carries: its first character; for procedure 6
// the subject type of the company record (field D6TISO, "C" company, "E" non-commercial body),
// since the company record begins with the record kind "A" as every anagraphic record of this
// system does. '\0' when the record is too short.
inline constexpr std::size_t OffTipoSoggetto760 = 84;
char TipoSoggettoDaAnagrafica(std::string_view anagProcedura, std::int32_t procedura);

// The active procedure (ClMdi.Procedura), 0 without a frame or container.
std::int32_t ProceduraContenitore();
