#ifndef KIV_CORE_RANDOM_H
#define KIV_CORE_RANDOM_H

/// \file
/// Pseudo-random numbers from one process-wide 32-bit linear congruential generator. It seeds itself from
/// the clock, in whole seconds, on first use, so runs started in the same second repeat each other unless
/// seedRandom is called. Every call of randomInteger, randomReal or randomBool advances it by one step.
/// The state is shared and unguarded: use it from one thread.
/// \addtogroup core
/// @{

/// An int from low to high inclusive. low is not checked against high: the same formula is applied.
int randomInteger(int low, int high);

/// A double d with low <= d < high (low itself when the two are equal).
double randomReal(double low, double high);

/// True with probability p: never for p <= 0, always for p >= 1.
bool randomBool(double p);

/// Restarts the sequence from s, so the values that follow are the same in every run. Seeds of 0 and
/// below act as 1.
void seedRandom(int s);

/// @}

#endif
