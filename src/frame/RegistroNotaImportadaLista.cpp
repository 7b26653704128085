// The XML import hands its new invoice to the incoming-invoice register: the
// list is reopened on it, the detail's close action runs and the detail opens.
#include "src/invoice_entry/CabecalhoNotaEntrada.h"
#include "src/invoice_entry/FechamentoNotaEntrada.h"
#include "src/invoice_entry/SituacaoNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "src/xml_import/RegistroNotaImportada.h"

namespace {

class RegistroListaNotaEntrada : public korva::xml::RegistroNotaImportada {
public:
    RegistroListaNotaEntrada() { korva::xml::DefineRegistroNotasImportadas(this); }
    ~RegistroListaNotaEntrada() override
    {
        if (korva::xml::RegistroNotasImportadas() == this)
            korva::xml::DefineRegistroNotasImportadas(nullptr);
    }

    bool ListaAberta() override { return F_Nota_Entrada_Novo && F_Nota_Entrada_Detalhe_Novo; }

    void PosicionaNota(qint64 codigoEmpresa, qint64 sequencialNotaEntrada) override
    {
        korva::nota_entrada::NotaImportadaXML = true;
        F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao = sequencialNotaEntrada;
        F_Nota_Entrada_Detalhe_Novo->Fechamento->SequenceNotaEntradaImportacao = sequencialNotaEntrada;
        platform::db::Query& lista = F_Nota_Entrada_Novo->Q_Nota_Entrada;
        lista.Close();
        auto parametro = [&lista](const char* nome) { return lista.ParamByName(QLatin1String(nome)); };
        parametro("ELIMINAR_FILTRO_DATA")->SetAsInteger(1);
        for (const korva::nota_entrada::Situacao& situacao : korva::nota_entrada::Situacoes())
            parametro(situacao.parametro)->SetAsString(QStringLiteral("S"));
        parametro("CODIGO_EMPRESA")->SetAsInteger(codigoEmpresa);
        parametro("SEQUENCIAL_NOTA_ENTRADA")->SetAsInteger(sequencialNotaEntrada);
        lista.Open();
    }

    void FechaNota() override
    {
        // The detail saves the list's row it closes: the one just positioned on
        // the new invoice, even when the detail was never opened before.
        F_Nota_Entrada_Detalhe_Novo->MainTable = &F_Nota_Entrada_Novo->Q_Nota_Entrada;
        F_Nota_Entrada_Detalhe_Novo->b_conferir_notaClick();
    }

    void AbreNota() override { F_Nota_Entrada_Detalhe_Novo->AlteraRegistro(F_Nota_Entrada_Novo->Q_Nota_Entrada); }

    void DefineNumeroTituloContrato(const QString& numeroTitulo) override
    {
        if (F_Nota_Entrada_Novo)
            F_Nota_Entrada_Novo->v_numero_titulo = numeroTitulo;
    }
};

RegistroListaNotaEntrada registro;

}  // namespace
