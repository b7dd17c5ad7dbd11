#ifndef KIV_CORE_RANDOM_H
#define KIV_CORE_RANDOM_H

/// \file
/// Pseudo-random numbers from one process-wide 32-bit linear congruential generator. It seeds itself from
/// the clock, in whole seconds, on first use, so runs started in the same second repeat each other unless
/// seedRandom is called. Every call of randomInteger, randomReal or randomBool advances it by one step.
/// The state is shared and unguarded: use it from one thread.
/// \addtogroup core
/// @{

/// A whole number drawn at random, every one from low to high equally likely: randomInteger(1, 6) rolls a
/// die.
/// \param low the smallest number it may give
/// \param high the largest number it may give; low is not checked against it, and the same formula is
/// applied.
int randomInteger(int low, int high);

/// A number drawn at random from low up to, but not including, high.
/// \param low the smallest number it may give, which it gives every time when high equals it
/// \param high the number it stays below
double randomReal(double low, double high);

/// True with probability p: never for p <= 0, always for p >= 1.
bool randomBool(double p);

/// Restarts the sequence from s, so the values that follow are the same in every run. Seeds of 0 and
/// below act as 1.
void seedRandom(int s);

/// @}

#endif
