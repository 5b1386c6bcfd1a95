#pragma once

/// Plugs the game into every Engine created afterwards: each subsystem's module (its component and asset
/// types, and the reset of its process-wide statics). Safe to call more than once.
void InstallGame();
