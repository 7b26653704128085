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
    -- 'E': a credit's titles and cheques are identified at the credit's own date.
    data_identificacao_ci           varchar(1),
    -- Not 0: titles are approved when the invoice closes, so reopening ignores approvals.
    aprova_titulo_fechamento_nota   numeric(1) DEFAULT 0,
    -- 1: the creator of a title may approve it.
    permite_aprovacao_criador       numeric(1) DEFAULT 0,
    id_parametro                    numeric,
    -- 1: open receivables of the supplier may be offset against an invoice.
    utiliza_compensacao_financeira  numeric(1) DEFAULT 0,
    -- 1: the boletos are mailed (the e-document side with the invoice); the
    -- e-mail takes the subject and message of the automatic text ID_AUTO_TEXTO.
    enviar_email_boleto             numeric(1),
    -- 1: the local company of a payment follows the bank account, so the
    -- payment window lists the titles of every local company.
    utiliza_empresa_local_cc        numeric(1) DEFAULT 0,
    -- 1: only titles of an approved payment remittance may be paid.
    utiliza_liberacao_pagamento     numeric(1) DEFAULT 0,
    permite_pagamento_antecipado    numeric(1) DEFAULT 0,
    bloquea_pagamento_valor_maior   numeric(1) DEFAULT 0,
    -- The company's default collection species (0: none).
    codigo_especie_cobranca  numeric,
    -- 1: a new title receivable must name its cost object.
    obrigatorio_objeto_custo numeric(1) DEFAULT 0,
    -- 1: manual titles receivable go through approval.
    obrig_aprov_receber_manuais numeric(1) DEFAULT 0,
    -- Boletos: the delivery-receipt slip, the COM component's images.
    imprime_comprovante_entrega    numeric(1) DEFAULT 0,
    caminho_imagens_cobrebemx      varchar(200),
    id_auto_texto                  numeric,
    -- Default accounts (korva_fis.conta_contabil keys) of a payment's two
    -- surcharges and two discounts.
    pag_acrescimo1                  numeric,
    pag_acrescimo2                  numeric,
    pag_desconto1                   numeric,
    pag_desconto2                   numeric,
    -- 1: the title's charge goes into that surcharge or discount.
    pag_acrescimo1_multa            numeric(1) DEFAULT 0,
    pag_acrescimo1_mora             numeric(1) DEFAULT 0,
    pag_acrescimo1_outros           numeric(1) DEFAULT 0,
    pag_desconto1_desconto_ate      numeric(1) DEFAULT 0,
    pag_desconto1_abatimento        numeric(1) DEFAULT 0,
    pag_desconto1_desconto_diario   numeric(1) DEFAULT 0,
    pag_acrescimo2_multa            numeric(1) DEFAULT 0,
    pag_acrescimo2_mora             numeric(1) DEFAULT 0,
    pag_acrescimo2_outros           numeric(1) DEFAULT 0,
    pag_desconto2_desconto_ate      numeric(1) DEFAULT 0,
    pag_desconto2_abatimento        numeric(1) DEFAULT 0,
    pag_desconto2_desconto_diario   numeric(1) DEFAULT 0,
    -- 1: the user may type that value / choose that account of a payment.
    pag_acrescimo1_permite_valor    numeric(1) DEFAULT 0,
    pag_acrescimo2_permite_valor    numeric(1) DEFAULT 0,
    pag_desconto1_permite_valor     numeric(1) DEFAULT 0,
    pag_desconto2_permite_valor     numeric(1) DEFAULT 0,
    pag_acrescimo1_permite_conta    numeric(1) DEFAULT 0,
    pag_acrescimo2_permite_conta    numeric(1) DEFAULT 0,
    pag_desconto1_permite_conta     numeric(1) DEFAULT 0,
    pag_desconto2_permite_conta     numeric(1) DEFAULT 0,
    agrupar_fornecedor_liquidacao   numeric(1) DEFAULT 0,
    emite_aviso_saldo_adiantamento  numeric(1) DEFAULT 0,
    -- 1: a cancellation write-off waits for approval instead of posting.
    aprovacao_liq_cancel_pagar      numeric(1) DEFAULT 0,
    -- 1: a settlement stores the report of each cancellation write-off on its
    -- workflow row.
    aprovacao_liq_cancel_receber    numeric(1) DEFAULT 0,
    -- Between a title number's prefix, instalment and suffix ("5001/02/A").
    separador_sufixo_parcela       varchar(5),
    -- 1: the customer cheques print the value in figures before the words.
    imprimir_valor_extenso          numeric(1) DEFAULT 0,
    -- Receipts: the default ledger accounts of the two surcharges and two
    -- discounts of a settled title, and whether each account and value may
    -- be typed (1).
    rec_acrescimo1                  numeric,
    rec_acrescimo2                  numeric,
    rec_desconto1                   numeric,
    rec_desconto2                   numeric,
    rec_acrescimo1_permite_conta    numeric(1) DEFAULT 0,
    rec_acrescimo2_permite_conta    numeric(1) DEFAULT 0,
    rec_desconto1_permite_conta     numeric(1) DEFAULT 0,
    rec_desconto2_permite_conta     numeric(1) DEFAULT 0,
    rec_acrescimo1_permite_valor    numeric(1) DEFAULT 0,
    rec_acrescimo2_permite_valor    numeric(1) DEFAULT 0,
    rec_desconto1_permite_valor     numeric(1) DEFAULT 0,
    rec_desconto2_permite_valor     numeric(1) DEFAULT 0,
    -- Which receipt surcharge takes a late title's fine and its interest, and
    -- which discount its discount up to a date and its rebate (1 each).
    rec_acrescimo1_multa            numeric(1) DEFAULT 0,
    rec_acrescimo1_mora             numeric(1) DEFAULT 0,
    rec_acrescimo2_multa            numeric(1) DEFAULT 0,
    rec_acrescimo2_mora             numeric(1) DEFAULT 0,
    rec_desconto1_desconto_ate      numeric(1) DEFAULT 0,
    rec_desconto1_abatimento        numeric(1) DEFAULT 0,
    rec_desconto2_desconto_ate      numeric(1) DEFAULT 0,
    rec_desconto2_abatimento        numeric(1) DEFAULT 0,
    -- The title kind a received cheque starts with.
    sequencial_especie_cheque       numeric,
    -- Species of the conversion titles and promissory notes a settlement receives.
    especie_titulo_conversao        numeric,
    especie_titulo_promissoria      numeric,
    -- Own cheques: the limit of a fractional liquidation (0: none) and 1 when
    -- a payment may be split into several cheques.
    valor_limite_cobranca           numeric(15,2) DEFAULT 0,
    liquida_varios_cheques          numeric(1) DEFAULT 0,
    -- The instructions of a goods return: the highest code the look-up offers,
    -- and those proposed by kind and extent of the return (electronic
    -- collection first, deposit second).
    codigo_instrucao_cobranca       numeric,
    codigo_instrucao_parcial        numeric,
    codigo_instrucao_integral       numeric,
    instrucao_parcial_deposito      numeric,
    instrucao_integral_deposito     numeric,
    classificacao_sem_envio         numeric,
    classificacao_com_envio         numeric,
    devolucao_outra_venda_c_envio   numeric,
    devolucao_outra_venda_s_envio   numeric,
    codigo_bonificacao              numeric
);
