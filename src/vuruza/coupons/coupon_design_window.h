#pragma once
// The coupon designer, opened over a disabled preferences window.

// Stores its own keys and leaves ModeSave in FormParam when the user saved there.
// Returns with its window hidden for the caller to close. Always 0.
int CouponDesignWindow();
