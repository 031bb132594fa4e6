#include "parentconsole.h"

namespace kestrova {

std::FILE* StreamToUser(std::FILE* stream)
{
    return stream;
}

}  // namespace kestrova
