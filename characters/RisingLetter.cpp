#include "characters/RisingLetter.h"
void RisingLetter::CreateLetter(const std::string& /*letter*/) {}
void RisingLetter::Awake() {}
void RisingLetter::Update() {}
void RisingLetter::OnDestroy() {}
