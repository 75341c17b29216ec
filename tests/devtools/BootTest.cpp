#include "support/EngineTest.h"
#include "devtools/hex/Tool_HexDataGenerator.h"
namespace plink { using Boot=EngineTest; TEST_F(Boot,Go){auto& t=NewObject().Add<Tool_HexDataGenerator>(); t.m_NumberOfRings=9; t.m_Folder="/tmp/hexgen"; RunFrames();} }
