/*
 * Turns an exception into a message for the user. Translate picks one of three paths: a lost
 * connection, a failed accounting posting or any other server message. The last two need the
 * database, so a lost session is ruled out first. Whatever path shows this window fills
 * sMensagemTecnica and Memo1 before ShowModal, and the copy action joins the two texts.
 */
#include "src/foundation/forms/U_Erro.h"

#include "platform/core/ConexaoPerdida.h"
#include "platform/db/SessaoPerdida.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/U_ProcessarContabilizacaoInconsistencia.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <exception>
#include <memory>

TF_Erro* F_Erro = nullptr;

namespace {
// Runs one statement on the shared session; a failure leaves as an exception, which
// ShowAccountingInconsistencies catches at each use.
void ExecBlock(const QString& sql)
{
    platform::db::Query query(&Data_Base());
    query.SQL().Add(sql);
    query.ExecSQL();
}
}  // namespace

TF_Erro::TF_Erro(QObject* owner) : platform::ui::Form(owner)
{
    SetName(QStringLiteral("F_Erro"));
    SetCaption(QStringLiteral("Mensagem"));
    // A framed window: the window manager gives a framed one the keyboard.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("TF_Erro { background: white; }"));
    resize(460, 220);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // With this policy Qt emits customContextMenuRequested instead of opening the editor's
    // standard menu, which lets PopupMenu1 take its place.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QPushButton(QStringLiteral("&OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);

    PopupMenu1 = new QMenu(this);
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(Qt::Key_Return);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    layout->addLayout(buttons);

    using platform::ui::On;
    On(SpeedButton1, &QPushButton::clicked, [this] { SpeedButton1Click(); });
    korva::EscClica(*this, SpeedButton1);
    On(Fechar1, &QAction::triggered, [this] { SpeedButton1Click(); });
    On(Copiarinformaestcnicas1, &QAction::triggered, [this] { Copiarinformaestcnicas1Click(); });
    On(Memo1, &QWidget::customContextMenuRequested,
       [this](const QPoint& pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });
}

void TF_Erro::Translate(QObject* /*Sender*/, const std::exception& E)
{
    const QString message = platform::ui::MessageOf(E);
    // A dead session is never asked for anything: its one message is shown
    // as it stands, with what the server said kept for the technical copy.
    if (const auto* perdida = dynamic_cast<const platform::EConexaoPerdida*>(&E)) {
        ShowLostConnection(perdida->Detalhe());
        return;
    }
    // Other kinds of exception can also come from a dead session, so the session itself is asked
    // too; the exception's own text then becomes the technical detail.
    if (platform::db::SessaoPerdida(Data_Base())) {
        ShowLostConnection(message);
        return;
    }
    // The posting failure is known only by this marker in the text, and the case must match:
    // "ctb_online" would take the ordinary path.
    if (message.contains(QStringLiteral("CTB_ONLINE"), Qt::CaseSensitive))
        ShowAccountingInconsistencies(message);
    else
        ShowServerMessage(message);
}

void TF_Erro::ShowServerMessage(const QString& message, const QString& tecnica)
{
    sMensagemTecnica = tecnica.isEmpty() ? message : tecnica;
    {
        // The block destroys the query before the window opens, so no cursor is held while the
        // user reads.
        platform::db::Query query(&Data_Base());
        query.SQL().SetText(QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem from dual"));
        query.ParamByName(QStringLiteral("1"))->SetAsString(message);
        query.Open();
        Memo1->setPlainText(query.FieldByName("mensagem")->AsString());
    }
    ShowModal();
}

void TF_Erro::ShowLostConnection(const QString& detail)
{
    // Told once per lost session: what fails after it (closing a window,
    // a refresh) fails for the same reason.
    if (perdaMostrada_ == platform::db::NumeroDaSessao(Data_Base()))
        return;
    // Stored before ShowModal, because more errors can arrive while the modal loop runs and must
    // find the loss already told. After session 3 is stored, further failures of 3 return above,
    // while a session with another number is told again.
    perdaMostrada_ = platform::db::NumeroDaSessao(Data_Base());
    sMensagemTecnica = detail;
    Memo1->setPlainText(platform::EConexaoPerdida::Mensagem());
    ShowModal();
}

void TF_Erro::ShowAccountingInconsistencies(const QString& message)
{
    // Failures are held here instead of leaving the method, so that the cleaning below runs and
    // the original message can still be shown.
    std::exception_ptr falha;
    try {
        ExecBlock(QStringLiteral("CALL pkg_inconsistencia_contabil.grava_inconsistencia()"));
        const std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> window(
            platform::ui::Application::Instance().CreateForm<TF_ProcessarContabilizacaoInconsistencia>());
        // The global is valid only while this local window lives.
        F_ProcessarContabilizacaoInconsistencia = window.get();
        // Closed and opened again after the recording above, so the list holds the rows just
        // written and not an earlier result.
        window->Q_Inconsistencia.Close();
        window->Q_Inconsistencia.Open();
        if (!window->Q_Inconsistencia.IsEmpty())
            window->ShowModal();
    } catch (...) {
        falha = std::current_exception();
    }
    // The unique_ptr has already destroyed the window on both the normal and the failing way out,
    // so the pointer must not remain.
    F_ProcessarContabilizacaoInconsistencia = nullptr;
    // The recorded state goes in every case; the table is the session's own
    // (rows of its backend), so another clerk's inconsistencies stay.
    QString falhaLimpeza;
    try {
        ExecBlock(QStringLiteral("CALL pkg_inconsistencia_contabil.zera_inconsistencia()"));
        ExecBlock(QStringLiteral("DELETE FROM korva_fis.inconsistencia_contabilizacao"));
    } catch (const std::exception& e) {
        // Kept as text, so a failed cleaning does not hide the failure caught earlier; both can
        // end up in the technical copy.
        falhaLimpeza = platform::ui::MessageOf(e);
    }
    // From here on the listing, the cleaning or both have failed.
    if (!falha && falhaLimpeza.isEmpty())
        return;
    // The clerk still learns that the posting failed: its own error comes first.
    QString detalhe;
    // An exception_ptr gives its text only by being thrown again; one that is not a std::exception
    // leaves detalhe empty, and the message is shown all the same.
    if (falha) {
        try {
            std::rethrow_exception(falha);
        } catch (const std::exception& e) {
            detalhe = platform::ui::MessageOf(e);
        } catch (...) {
        }
    }
    // Only message goes to the database for the user's sentence; the joined text goes to the
    // technical copy. The filter drops blank parts: message "A", no detalhe and falhaLimpeza "C"
    // give "A" and "C" on two lines, with no empty line between.
    ShowServerMessage(message, QStringList{message, detalhe, falhaLimpeza}
                                   .filter(QRegularExpression(QStringLiteral("\\S")))
                                   .join(QLatin1Char('\n')));
}

void TF_Erro::SpeedButton1Click() { SetModalResult(platform::ui::mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click()
{
    // The displayed text is read from Memo1, so the copy holds exactly what the user saw, followed
    // by the raw text.
    const QStringList lines = {
        QStringLiteral("****** Mensagem Exibida ******"),
        Memo1->toPlainText(),
        QString(),
        QStringLiteral("****** Mensagem Técnica ******"),
        sMensagemTecnica,
    };
    platform::ui::SetClipboardText(lines.join(QLatin1Char('\n')));
}
