#pragma once
// TruncatedProduct: the whole part of a product of two doubles, taken from the exact
// product rather than from its rounded value.
//
// The calculators multiply whole numbers by real constants such as 0.95 or 0.85 and
// keep the whole part. Those constants lie slightly below their decimal value, so the
// exact product 180 × 0.95 is 170.99999999999999…, whose whole part is 170, although
// the product rounded to double reads 171.0. This function returns 170 there, on
// every platform, whatever precision the compiler evaluates in.

#include <cstdint>

namespace px {

// The product a × b truncated toward zero, computed from the exact product.
// The caller keeps the result within the range of the type it stores it in.
std::int64_t TruncatedProduct(double a, double b);

}  // namespace px
