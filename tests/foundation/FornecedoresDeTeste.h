#pragma once

#include "tests/foundation/BancoDeTeste.h"

// Five suppliers on the test's own transaction: codes 1 to 5, one name with
// a quote in it, two cities shared, an active flag (1/0) and a date.
class FornecedoresDeTeste : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        Executa("CREATE TABLE teste_fornecedor (codigo integer, nome varchar(60), cidade varchar(40), "
                "cadastro date, ativo numeric(1))");
        Executa("INSERT INTO teste_fornecedor VALUES "
                "(1, 'Frigorifico Serra Azul', 'Cuiaba', '2024-01-10', 1), "
                "(2, 'Transportes D''Avila', 'Sinop', '2023-05-02', 1), "
                "(3, 'Agropecuaria Boa Vista', 'Cuiaba', '2022-12-31', 0), "
                "(4, 'Curtume Pantanal', 'Caceres', '2024-03-15', 1), "
                "(5, 'Serra Azul Racoes', 'Sorriso', NULL, 0)");
    }

    static inline const QString kFornecedores = QStringLiteral("SELECT codigo, nome, cidade FROM teste_fornecedor");
};
