# Settings every Kestrova target shares: the language level and the warnings.
add_library(kestrova_settings INTERFACE)
target_compile_features(kestrova_settings INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(kestrova_settings INTERFACE -Wall -Wextra -Wpedantic)
