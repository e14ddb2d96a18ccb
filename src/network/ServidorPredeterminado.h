#pragma once

/// The endpoint that the simulator and the terminal offer when they load.
namespace ServidorPredeterminado {

inline constexpr auto host = "192.168.0.10";
inline constexpr int port = 1007;

} // namespace ServidorPredeterminado
