#pragma once

#include "host/host_api.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/dotmatrix/RawTextWriter.h"
#include "platform/dotmatrix/TRDprint.h"
#include "platform/core/Extenso.h"

namespace korva::test {

// The host's duplicate window as a test double: its queries on the shared
// connection, the host's texts for the base and alternative selections, and
// the test's printer component.
class JanelaDuplicata : public korva::host::DuplicatePrintForm {
public:
    JanelaDuplicata(platform::db::Database& banco, platform::dotmatrix::TRDprint& impressora);

    platform::db::Query& Q_Duplicata() override { return duplicatas; }
    QString& SQLDuplicata() override { return sqlDuplicata; }
    platform::db::DataSet& Q_Nota_Saida() override { return notaSaida; }
    platform::db::Query& Q_Quantidade_Romaneio() override { return quantidadeRomaneio; }
    platform::db::Query& Q_Duplicata_Romaneio() override { return duplicataRomaneio; }
    platform::db::Query& Q_Observacao() override { return observacao; }
    platform::TExtenso& Extenso() override { return extenso; }
    QString& TextoExtenso() override { return textoExtenso; }
    QString& LinhaExtenso1() override { return linhas[0]; }
    QString& LinhaExtenso2() override { return linhas[1]; }
    QString& LinhaExtenso3() override { return linhas[2]; }
    platform::dotmatrix::TRDprint& RDprint() override { return impressora_; }
    QString& CondicoesEspeciais() override { return condicoes; }
    bool& CondicoesEspeciaisPerguntadas() override { return perguntadas; }

    // The window's current invoice belongs to this load.
    void SelecionaRomaneio(qint64 romaneio);

    platform::db::Query duplicatas;
    QString sqlDuplicata;
    platform::db::MemTable notaSaida;
    platform::db::Query quantidadeRomaneio;
    platform::db::Query duplicataRomaneio;
    platform::db::Query observacao;
    platform::TExtenso extenso;
    QString textoExtenso;
    QString linhas[3];
    QString condicoes;
    bool perguntadas = false;

private:
    platform::dotmatrix::TRDprint& impressora_;
};

}  // namespace korva::test
