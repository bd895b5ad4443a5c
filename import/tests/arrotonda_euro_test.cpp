// The euro rounding through its scratch field, made once a thread, gives what a new scratch
// record gives for every value, a value the field refuses among them (it must not keep the
// value of the call before).
#include <gtest/gtest.h>

#include <string>

#include "import/cfnz730_interno.h"
#include "kel32/kel32.h"
#include "records/records.h"

namespace {

double ConRecordNuovo(double valore, int modo) {
    ::Record app;
    app.Fields().Add("APP", 5, 0, 11, 13, 3);
    app.Field("APP").SetValue(static_cast<double>(static_cast<long long>(valore * 1000)) / 1000);
    std::string grezzo = app.Field("APP").RawValue();
    RedArrotEuro(grezzo.data(), static_cast<int>(grezzo.size()), modo);
    app.Field("APP").SetRawValue(grezzo);
    return app.Field("APP").Numero();
}

TEST(ArrotondaEuro, ComeConUnRecordNuovo) {
    const double valori[] = {0.0,       1234.5678, -1234.5678, 0.0049,  0.005,      1e12,  -1e12,
                             999999.99, 15.994999, 7.0,        1e12,    -0.0005,    123456789.0, 2.5};
    for (int modo : {0, 1})
        for (double v : valori) EXPECT_EQ(cfnz730::fnArrotondaEuro(v, modo), ConRecordNuovo(v, modo)) << v << " " << modo;
}

}  // namespace
