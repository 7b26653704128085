-- Financial parameters of a company.
CREATE TABLE korva_fin.parametros (
    codigo_empresa                  numeric PRIMARY KEY,
    -- Collection place of a new title payable.
    codigo_empresa_local_tit_pagar  numeric,
    -- Non-zero: approved or visa'd titles of the company may still be changed.
    altera_titulo_pagar             numeric(1),
    -- Most days from issue to due date of a distributed title (0: no limit).
    dias_vencimento_futuro_pagar    numeric,
    -- Fewest days from issue to due date of a title (0: no limit).
    dias_minimo_vencimento          numeric,
    ocorrencia_adiantamento         numeric,
    -- Not 0: titles are approved when the invoice closes, so reopening ignores approvals.
    aprova_titulo_fechamento_nota   numeric(1) DEFAULT 0,
    -- 1: the creator of a title may approve it.
    permite_aprovacao_criador       numeric(1) DEFAULT 0,
    id_parametro                    numeric,
    -- 1: open receivables of the supplier may be offset against an invoice.
    utiliza_compensacao_financeira  numeric(1) DEFAULT 0,
    -- 1: a boleto's e-mail takes the subject and message of the automatic text ID_AUTO_TEXTO.
    enviar_email_boleto             numeric(1),
    id_auto_texto                   numeric
);
