#pragma once
// Byte, field, decimal and codec routines of the suite, as the computation libraries call them:
// plain functions over record buffers, 0-based byte offsets, destination last.
//
// Field types: 0 text (blank-filled), 1 2-byte integer, 2 4-byte integer, 5 amount of `len`
// bytes (7 normally, 4 in a few places, 11 for work amounts), 6 date of 4 bytes.
//
// Amount encoding (an N-byte amount, 1 <= N <= 16):
//   high nibble of byte 0: bit 3 = negative, bits 0-2 = number of decimals (0..7);
//   then 2N-1 packed BCD digits, most significant first, from the low nibble of byte 0 onwards.
//   All zero bytes is +0 (what cfinit writes). A field of all blanks (0x20), or one holding any
//   nibble above 9, reads as zero, so records initialised with blanks give no garbage.
//   Results are normalised: trailing fractional zeros are stripped and zero is all zero bytes,
//   so two equal values have the same bytes; cfcmp compares by value in any case.
//
// Arithmetic is exact decimal. A result keeps its exact value when it fits 2N-1 digits with at
// most 7 decimals; otherwise decimals are dropped, rounding halves away from zero. When even the
// integer part does not fit, the result is refused: the destination is left untouched and the
// routine returns -1. Division by zero writes 0 into the destination and returns -1.
// Otherwise the routines return 0. Operands may be the destination: all operands are read first.
//
// Integers are little-endian two's complement (2 or 4 bytes), read as they stand (every bit
// pattern is a value, so a blank 2-byte field reads 0x2020; cfinit clears them to 0). Dates are 4 bytes of packed BCD
// YYYYMMDD (so they sort bytewise); an empty date is four zero bytes, and bytes that are not a
// valid date (blanks, say) read as empty.

// ---- bytes ------------------------------------------------------------------------------
void movebyte(void* dst, const void* src, int n);        // overlap-safe copy
int bytecmp(const void* a, const void* b, int n);        // 0 when equal, else <0 / >0
// Length of the text without trailing blanks; the text ends at the first NUL within len.
int contalettere(const char* text, int len);
// Copies the NUL-terminated text into the fixed-width field, blank-padded, cut at len (no NUL).
int ststring(const char* text, char* buf, int len);

// ---- fields -----------------------------------------------------------------------------
// Resets a field: blanks for text, 0 for integers and amounts, empty date. -1 for an unknown type.
int cfinit(char* rec, int off, int len, int type);
// 0 when the field is blank or zero; numbers give their sign (1 / -1); text and dates give 1
// when filled.
int TestCampo(const char* rec, int off, int len, int type);
// -1, 0, 1 as a is below, equal to or above b. a and b are field addresses. Amounts by value,
// integers by value, dates by date, texts bytewise (unsigned) over len.
int cfcmp(const char* a, const char* b, int type, int len);
// As cfcmp, but amounts are compared after both are rounded to the cent (halves away from
// zero), so that values equal to the cent count as equal (tax bracket limits).
int cfcmp_Arrot(const char* a, const char* b, int type, int len);
// Rounds the amount of `len` bytes at rec + off in place to `decimali` decimals, halves away
// from zero. Callers pass (value, 0, 3, 7, 3, '*'): the third argument is the field's declared
// decimals and is not read; `modo` '*' is the one rounding there is. An amount with no more
// decimals than asked needs no rounding and answers 0 (however many integer digits it has);
// -1 (amount untouched) only for what is not an amount field (no address, len outside 1..16).
// Rounding a stored amount never outgrows its field: dropping at least one decimal makes room
// for the one digit a carry can add.
int KelArrot(char* rec, int off, int decimaliCampo, int len, int decimali, char modo);

// Writes the field as text into `text`:
//   amounts: optional '-', digits, and when decimals > 0 a '.' and exactly `decimals` decimals
//            (rounded halves away from zero when the value has more); the text takes at most
//            digits + 3 bytes with its NUL; a value that needs more gives "" and -1;
//   integers: the decimal value; text: the len raw characters; dates: "YYYYMMDD" or "".
int cfload(char* text, const char* rec, int off, int len, int type, int digits, int decimals);
// Stores the text into the field. Amounts and integers: leading/trailing blanks, a sign, '.' or
// ',' as decimal point; more decimals than `decimals` are rounded halves away from zero; an empty
// text stores zero. A value whose integer part does not fit digits - decimals (when digits > 0),
// one the field cannot hold once rounded (2N-1 digits, counting only the decimals it has: twelve
// integer digits fit a 7-byte field with decimals 2 and digits 0), or a text that is not a number,
// is refused: -1 and the field left untouched. Text fields take the
// text blank-padded; dates take "YYYYMMDD" (blank or empty: empty date). 0 when stored.
int cfstore(const char* text, char* rec, int off, int len, int type, int digits, int decimals);
// The address of a `len`-byte amount made from the decimal text, in one of 16 per-thread
// buffers used in turn (so several can be alive in one expression). A text that is not a number
// or does not fit gives zero.
char* DecConst(const char* text, int len = 7);
// Rewrites the text in place for display. Type 5: an amount text ("-1234.5") becomes
// "-1.234,5" (thousands '.', decimals ','); type 6: "YYYYMMDD" becomes "DD/MM/YYYY". The result
// holds at most `length` characters plus NUL; one that does not fit becomes `length` '*'.
// Empty or unreadable text is left as it is. Returns text.
char* FormatStr(char* text, int type, int length, int mode);

// ---- amount arithmetic (7-byte amounts unless a length is given) --------------------------
int piu_dec(const char* a, const char* b, char* r);    // a + b
int meno_dec(const char* a, const char* b, char* r);   // a - b
int mul_buf(const char* a, const char* b, char* r);    // a * b
int div_buf(const char* a, const char* b, char* r);    // a / b
int perc_dec(const char* a, const char* p, char* r);   // a * p / 100
int inverti(char* rec, int off, int len);              // change sign in place
int intero(char* rec, int off, int len);               // drop the decimals (towards zero)
// The amount at `target` becomes the sum of the n consecutive 7-byte amounts from `first`.
int totalizza(char* rec, int first, int n, int target, int riservato);
// op 0: r = a + b, op 1: r = a - b, each with its own length.
int NCalcola(int op, const char* a, int lena, const char* b, int lenb, char* r, int lenr);
int add_buf(const char* a, const char* b, char* r);    // a + b
int sub_buf(const char* a, const char* b, char* r);    // a - b
int somma_dec(const char* a, char* totale);            // totale += a
int multo(const char* a, int n, char* r);              // a * n
int mul_intdec(int n, const char* a, char* r);         // a * n
int mul_dec2int(char* a, int n);                       // a *= n in place
int divto(const char* a, int n, char* r);              // a / n
int div_intdec(int n, const char* a, char* r);         // a / n
int div_dec2int(char* a, int n);                       // a /= n in place
// Appends to the NUL-terminated text already in `work` (empty for the amount alone, or a prefix)
// the amount as display text with `decimals` decimals, Italian style ("4.000", "1.234,50"),
// without padding. An amount that needs more than `width` characters is written as `width` '*'.
// `work` must have room for its text plus width + 1. Returns work.
char* Check(char* work, const char* amount, int len, int type, int width, int decimals);

// In-memory decimal: value = (negativo ? -1 : 1) * (alto * 2^64 + basso) / 10^scala,
// up to 32 digits and 14 decimals; results beyond that drop decimals, halves away from zero.
struct dec_t {
    int negativo;
    int scala;
    unsigned long long alto;
    unsigned long long basso;
};
int deccvint(int n, dec_t* d);                                  // d = n
int lddecimal(const char* campo, int len, dec_t* d);            // d = the amount field
int stdecimal(const dec_t* d, char* campo, int len);            // field = d (rounded to fit)
int decmul(const dec_t* a, const dec_t* b, dec_t* r);           // r = a * b
int decdiv(const dec_t* a, const dec_t* b, dec_t* r);           // r = a / b (b = 0: r = 0, -1)

// ---- euro rounding (in place, halves away from zero) -------------------------------------
// As KelArrot: 0 when rounded or when nothing needed rounding; -1 with the amount untouched for
// an unknown mode or what is not an amount field.
// mode 0: to the cent; mode 1: to the whole euro; other modes: -1, amount untouched.
int RedArrotEuro(char* amount, int len, int mode);
// To `decimals` decimals (0..7). The callers' form is (amount, 7, 0, decimals); the mode
// argument is not read.
int RedArrotEuroEx(char* amount, int len, int mode, int decimals);
int RedArrotEuroEx(char* amount, int len, int decimals);
// Truncates towards zero to n decimals.
int TroncaDecimali(char* amount, int len, int n);

// ---- integer and date codecs -------------------------------------------------------------
void stint(int value, char* addr);          // 2-byte signed little-endian (value cut to 16 bits)
int ldint(const char* addr);
void stlong(long value, char* addr);        // 4-byte signed little-endian (value cut to 32 bits)
long ldlong(const char* addr);
// Stores the date text "YYYYMMDD" (the first len characters, len 8) as a 4-byte date. Blank,
// empty or "00000000" text stores the empty date. A text that is not a real date: -1, untouched.
int stdata(const char* text, char* addr, int len);
// Writes "YYYYMMDD" (9 bytes with NUL) into text, or "" for an empty date. 0, or 1 when empty.
int lddata(const char* addr, char* text);
int getanno(const char* date);              // year, 0 when empty
int getmmgg(const char* date, int parte);   // parte 0: month, 1: day; 0 when empty
int oggi(char* date);                       // writes today's 4-byte date (suite clock); 0

// ---- tax code --------------------------------------------------------------------------
// 0 when the first 16 characters are a formally valid personal tax code (pattern, month
// letter, day 1-31 or 41-71, substitution letters LMNPQRSTUV allowed in the numeric places,
// check character); letters in either case. Non-zero otherwise.
int cod_fis(const char* text);
