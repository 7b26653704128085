#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/Database.h"

namespace korva::xml {

// The switches of an entry category the import window follows.
struct ConfiguracaoCategoria {
    qint64 codigo = 0;
    QString descricao;
    bool devolucao = false;
    bool notaComplemento = false;
    bool relacionarDocumentos = false;
    bool utilizaQuantidadeCaixa = false;
    int realizarApontamentoRetRem = 0;  // the items return the company's storage remittances
    int servicos = 0;
    std::optional<qint64> idModalidadeTransporte;
    int permitirTranspInterestadual = 0;
    bool solicitarBoletimOcorrencia = false;
    bool contratoDespesa = false;
    bool exigeOrdemCompraAnimais = false;
};

// None when the category is not registered.
std::optional<ConfiguracaoCategoria> LeConfiguracaoCategoria(platform::db::Database& banco, qint64 categoria);

// Which side panels a category shows and the flags the grid and the save read.
struct PaineisCategoria {
    bool ordemCompra = false;
    bool boletim = false;
    bool regraFinanceira = false;
    bool contrato = false;
    bool ordemCompraAnimais = false;
    int solicita_boletim_ocorrencia = 0;
    int contrato_despesa = 0;
    int ordem_compra_animais = 0;
};

// Bulletin, else contract, else purchase orders (NF-e only); a category asking
// for cattle orders shows only their panel.
PaineisCategoria DecidePaineisCategoria(const ConfiguracaoCategoria& categoria, bool documentoNFe,
                                        bool regraFinanceiraAtiva);

// The financial rule of returns applies from its configured start on.
bool RegraFinanceiraAtiva(const QDate& inicio, const QDate& dataEntrada);

}  // namespace korva::xml
