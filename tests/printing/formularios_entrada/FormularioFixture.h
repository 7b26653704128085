#pragma once

#include "host/host_api.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/dotmatrix/Page.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/platform/dotmatrix/PrinterFixture.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace korva::test {

// The calling invoice list as the client forms read it: its dataset stands
// on the invoice row with the client and carrier chosen for the print (0:
// none). Without a row it stands on nothing.
class ListaNotasTeste : public korva::host::InvoiceListForm {
public:
    ListaNotasTeste();
    ListaNotasTeste(qint64 nota, qint64 cliente, qint64 transportadora);
    platform::db::DataSet& Q_Nota_Entrada() override { return notas_; }
    double id_propriedade() const override { return propriedade; }
    platform::db::MemTable& Notas() { return notas_; }

    double propriedade = 0;

private:
    platform::db::MemTable notas_;
};

// The golden invoice of the forms (key 11801, company 6): supplier and
// client with their entities, a carrier, three items (a zero one among them,
// one of them a service), three titles "TIT" and one of another species,
// two lines of observations; the sales parameters of company 6; the server's
// clock at 03/07/2024 14:25:36. Plus the host's printer component with
// scripted dialogs and the message boxes scripted.
class FormularioFixture : public platform::dotmatrix::test::PrinterFixture {
protected:
    static constexpr qint64 kNota = 11801;

    void SetUp() override;
    void TearDown() override;

    void Exec(const QString& sql);
    QString Valor(const QString& sql);
    QString UsoInterno(qint64 nota = kNota) { return Valor(QStringLiteral("SELECT coalesce(uso_interno, '') FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1").arg(nota)); }

    // Replaces the golden invoice's items by `quantidade` items of material
    // 11801 worth 10,00 + i each (i from 1).
    void ItensNumerados(int quantidade, qint64 nota = kNota);
    // Replaces the observations (line breaks kept as given).
    void Observacoes(const QString& texto, qint64 nota = kNota);
    // Replaces the titles "TIT" by `quantidade` titles numbered T01, T02...
    void TitulosNumerados(int quantidade, qint64 nota = kNota);
    // A second invoice of company `empresa` (key `nota`) cloned from the golden one.
    void CopiaNota(qint64 nota, int empresa);

    // The pages of the last job, each row trimmed of trailing blanks.
    QStringList Pagina(int indice = 0) const;
    QString Linha(int pagina, int linha) const;
    // The text at a row and column, `tamanho` characters long.
    QString Em(int pagina, int linha, int coluna, int tamanho) const;
    // Compares the job with tests/fixtures/formularios_entrada/NOME.grade:
    // lines "page;row;column;fonts;text", placed in order on empty pages.
    void ComparaComGrade(const QString& nome) const;
    const platform::dotmatrix::Document& Documento() const { return printer.Documento(); }
    bool NadaImpresso() const { return sink.Jobs().empty(); }

    platform::db::Database banco{QStringLiteral("Data_Base")};
    platform::ui::testing::ScriptedDialogs mensagens;
};

}  // namespace korva::test
