// Hosts one set of precompiled Qt headers (cmake/PrecompiledHeaders.cmake).
