#pragma once

namespace engine {

class AlphaTarget { public: virtual ~AlphaTarget()=default; virtual float GetAlpha() const=0; virtual void SetAlpha(float)=0; };

}  // namespace engine
