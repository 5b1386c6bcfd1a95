#pragma once

namespace engine {

/// How Rigidbody::AddForce reads its vector, per physics step of dt: Force dv = F*dt/m, Acceleration
/// dv = a*dt, Impulse dv = J/m, VelocityChange dv = v.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
