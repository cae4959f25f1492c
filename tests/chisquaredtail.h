#pragma once
// The chance that chi-squared of an odd number of degrees of freedom exceeds
// x, in closed form, to check the game's p-values against something that
// shares nothing with them:
//   2 Q(sqrt x) + 2 phi(sqrt x) * sum over j = 1..(df-1)/2 of
//   x^(j - 1/2) / (1 * 3 * ... * (2j - 1)),
// Q and phi the normal distribution's tail and density.

#include <cmath>
#include <numbers>

namespace zandore::test {

inline double chiSquaredTail(double x, int df)
{
    const double r = std::sqrt(x);
    double term = r; // x^(1/2) / 1
    double sum = 0;
    for (int j = 1; j <= (df - 1) / 2; ++j) {
        sum += term;
        term *= x / (2 * j + 1);
    }
    const double phi = std::exp(-x / 2) / std::sqrt(2 * std::numbers::pi);
    return std::erfc(r / std::sqrt(2.0)) + 2 * phi * sum;
}

} // namespace zandore::test
