// The titles-receivable list, registered for the windows that show a title
// through its declared interface.
#include "src/foundation/forms/RotinasControles.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/U_RRelatorioNotaPromissoria.h"
#include "src/receivables/api/ListaTitulosReceber.h"
#include "src/receivables/api/NotaPromissoria.h"

#include <QToolButton>

#include <memory>

namespace {

namespace titulos = korva::titulo_receber;

// Puts itself in the title list slot when constructed and takes itself out when destroyed, so
// callers need only the interface and not the form.
class ListaRegistrada : public titulos::ListaTitulosReceber {
public:
    ListaRegistrada() { titulos::RegistraListaTitulosReceber(this); }
    ~ListaRegistrada() override
    {
        // Clears the slot only while it still points here; a registration made later by another
        // object must survive this destructor.
        if (titulos::registro::lista == this)
            titulos::RegistraListaTitulosReceber(nullptr);
    }

    void MostraTituloSomenteLeitura(QObject* owner, qint64 sequencialTituloReceber) override
    {
        std::unique_ptr<TF_Titulo_Receber_Novo> lista(platform::ui::CreateForm<TF_Titulo_Receber_Novo>(owner));
        auto& q = lista->Q_Titulo_Receber;
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(sequencialTituloReceber);
        // All three situation flags are set, so the caller need not know whether the title is
        // open, settled or overdue.
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.Open();
        // The exit button is enabled after this call; in the reverse order it would be disabled
        // with the other controls.
        HabilitaControles(lista.get(), false);
        lista->B_Sair->setEnabled(true);
        lista->SomenteLeitura = true;
        lista->ShowModal();
    }
};

ListaRegistrada listaRegistrada;

class NotaRegistrada : public titulos::NotaPromissoria {
public:
    NotaRegistrada() { titulos::RegistraNotaPromissoria(this); }
    ~NotaRegistrada() override
    {
        if (titulos::registro::notaPromissoria == this)
            titulos::RegistraNotaPromissoria(nullptr);
    }

    void ImprimeNotaDaTransacao(qint64 idTransacaoRecebimento) override
    {
        TF_RRelatorioNotaPromissoria nota(Data_Base());
        // The text is replaced before the parameter is set, because the parameter belongs to the
        // new statement.
        nota.Q_Relatorio.SQL().SetText(TF_RRelatorioNotaPromissoria::SQLNotaDaTransacao());
        nota.Q_Relatorio.ParamByName(QStringLiteral("id_transacao_recebimento"))->SetAsInteger(idTransacaoRecebimento);
        nota.Q_Relatorio.Open();
        nota.Preview();
    }
};

NotaRegistrada notaRegistrada;

}  // namespace
