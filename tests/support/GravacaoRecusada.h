#pragma once

#include <functional>
#include <string>

// An injected failure: a trigger that refuses the writes of a table, so a
// test can show that a save failing there leaves nothing written. The
// statement fails with "gravação recusada em <table>".
namespace korva::test {

class GravacaoRecusada {
public:
    // Runs a statement where the test wants the trigger: by default on a
    // connection of its own, committed at once.
    using Executor = std::function<void(const std::string&)>;

    // `tabela` with its schema; `operacoes` as a trigger names them
    // ("INSERT", "UPDATE OR DELETE"); `quando`, when given, the condition of
    // the rows refused (NEW.x / OLD.x).
    explicit GravacaoRecusada(std::string tabela, std::string operacoes = "INSERT OR UPDATE OR DELETE",
                              std::string quando = {}, Executor executa = {});
    ~GravacaoRecusada();
    GravacaoRecusada(const GravacaoRecusada&) = delete;
    GravacaoRecusada& operator=(const GravacaoRecusada&) = delete;

    // The server's message for a refused write of the table (its name without schema).
    static std::string Mensagem(const std::string& tabela);

private:
    std::string tabela_;
    Executor executa_;
};

}  // namespace korva::test
