#pragma once

#include <gmpxx.h>
#include <mpfr.h>

#include <cstdlib>

namespace qingyan {

// One MPFR number, freed with its scope.
class BigFloat {
 public:
  explicit BigFloat(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~BigFloat() { mpfr_clear(value_); }
  BigFloat(const BigFloat&) = delete;
  BigFloat& operator=(const BigFloat&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

// The 15 significant digits MPFR gives for a finite x, as the exact decimal they write. Two
// bounds of an irrational value that give the same digits give its correctly rounded decimal.
inline mpq_class FifteenDigits(mpfr_ptr x) {
  mpfr_exp_t exponent = 0;
  char* digits = mpfr_get_str(nullptr, &exponent, 10, 15, x, MPFR_RNDN);
  const mpz_class significand(digits, 10);
  mpfr_free_str(digits);
  // x ≈ 0.digits × 10^exponent
  const long scale = static_cast<long>(exponent) - 15;
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(scale)));
  mpq_class value = scale < 0 ? mpq_class(significand, power) : mpq_class(significand * power);
  value.canonicalize();
  return value;
}

}  // namespace qingyan
