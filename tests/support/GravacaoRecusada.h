#pragma once

#include <string>

namespace korva::test {

// While it lives, a trigger on `tabela` refuses every insert, update and
// delete with "gravação recusada em <table>": an injected failure for the
// tests of all-or-nothing saves. Created and dropped on a connection of its
// own, so no transaction of the test may hold the table meanwhile.
class GravacaoRecusada {
public:
    explicit GravacaoRecusada(std::string tabela);
    ~GravacaoRecusada();
    GravacaoRecusada(const GravacaoRecusada&) = delete;
    GravacaoRecusada& operator=(const GravacaoRecusada&) = delete;

private:
    std::string tabela_;
};

}  // namespace korva::test
