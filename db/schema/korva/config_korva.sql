-- Single-row configuration table, read by column name.
CREATE TABLE korva.config_korva (
    id                            integer PRIMARY KEY DEFAULT 1 CHECK (id = 1),
    -- 1: the company recovers IPI (the NF-e text writes the IPI group).
    recupera_ipi                  numeric(1),
    ativa_log_auditoria           numeric(1) DEFAULT 1,
    ativa_nota_entrada_unificada  numeric(1) DEFAULT 1,
    -- The company's country (5860 keeps the tax inside the price)
    -- the national currency index and the default cheque printer.
    codigo_pais_empresa           numeric,
    -- 1: every title paid needs a registered bank.
    obrigatorio_banco_pagar       numeric(1) DEFAULT 0,
    permite_alterar_data_baixa    numeric(1) DEFAULT 0,
    -- 1: a cancellation write-off offers the payment receipt.
    imprime_recibo_liq_pagar      numeric(1) DEFAULT 0,
    -- 1: the item's material lookup offers the supplier's own codes.
    utiliza_material_fornecedor   numeric(1),
    moeda_nacional                numeric,
    marca_impressora_cheque       varchar(30),
    porta_impressao_cheque        varchar(30),
    calculo_faturamento           varchar(10),
    plano_contas_unificado        numeric(1),
    -- 1 checks the suppliers' CNPJ/CPF before a remittance.
    validar_cnpj_cpf              numeric(1),
    -- The cooperative code (> 0 prints the invoice note on the
    -- cooperative boletos) and which due date duplicates print ('O' = the original).
    codigo_cooperativa            numeric,
    impressao_vencimento_fat      varchar(1),
    -- First foreign currency index; 1 turns on the approval of payments
    -- the data replication between companies and the academic module.
    moeda_estrangeira1            numeric,
    moeda_estrangeira2            numeric,
    -- 1: a title payable from an invoice is paid only after its acceptance.
    obrigatorio_aceite_pagamento  numeric(1) DEFAULT 0,
    aprovacao_pagamento           numeric(1),
    utiliza_replicacao_dados      numeric(1),
    utiliza_academico             numeric(1),
    -- Incoming-invoice detail: 1 generates the items from the purchase
    -- orders; the date from which invoices distribute their cost; 1 shows
    -- the cost-object tab, the complement number and the document field.
    gerar_item_entrada            numeric(1),
    data_sistema_custo_ne         date,
    utiliza_objeto_custo_entrada  numeric(1),
    visualiza_numero_complemento  numeric(1),
    documento_nota_entrada        numeric(1),
    -- Closing an incoming invoice: 1 checks the NF-e's situation at the tax
    -- authority first; 2 refuses writing off physical-reception divergences.
    valida_situacao_ne_fechamento  numeric(1),
    versao_controle_estoque        numeric(1),
    -- 1: purchases by grid; a saved incoming item keeps its material.
    compra_grade                  numeric(1),
    -- Start of the automatic entry tax rules (empty: off).
    inicio_imposto_entrada_auto   date,
    -- Start of the commission closings an invoice may settle.
    inicio_fechamento_comissao    timestamp(0),
    ini_fechamento_comissao_compra timestamp(0),
    -- Returns entered from this date on choose their financial rule.
    inicio_nova_dev_financeira    date,
    -- 1: freight titles of a CT-e follow the carrier's instalment rule.
    utiliza_fechamento_fin_frete  numeric(1),
    -- Payment receipts: "LAYOUT_B" to "LAYOUT_F"; anything else prints layout A.
    imprime_recibo_pagar          varchar(10),
    -- 1: payments in foreign currency are kept on an international account.
    conta_moeda_internacional     numeric(1) DEFAULT 0,
    -- 1: the title an invoice proposes is stored without the titles window.
    insere_titulo_automatico_nf   numeric(1) DEFAULT 0,
    -- Invoices entered from this date on settle their purchase orders at
    -- closing, not when imported (empty: always when imported).
    inicio_baixa_oc_fechamento    date,
    -- 1: bank accounts belong to the local company (or its head company).
    utiliza_empresa_local         numeric(1),
    -- "METODO_C": the daily interest is kept as a rate and the fine as an amount.
    calculo_mora                  varchar(10),
    calculo_multa                 varchar(10),
    -- 1: a title receivable names its bank account.
    conta_corrente_titulo_receber numeric(1),
    utiliza_emitente_titulo       numeric(1),
    -- 1: a title's agent lookup offers only the customer's agents.
    filtra_agente_titulo_receber  numeric(1),
    controla_lucro_perda          numeric(1),
    -- 'PADRAO' prints the standard duplicate.
    imprime_duplicata              varchar(60),
    -- Edit masks of a legal person's and of a natural person's tax number.
    mascara_cnpj                   varchar(30),
    mascara_cpf                    varchar(30),
    -- 1: a title of a load is settled only once the load's trip is closed.
    utiliza_fechamento_viagem      numeric(1),
    -- 1: settling titles works through the cashier register.
    utiliza_caixa_financeira       numeric(1),
    -- 1: a bank receipt of a settlement takes the next bank-movement number as its document.
    gera_doc_sequencial_bancario   numeric(1) DEFAULT 0,
    -- 1: the documents of a settlement are authenticated on the cashier's printer.
    autentica_documento_liquidacao numeric(1) DEFAULT 0,
    -- 1: the cheques of a settlement are read by a cheque reader.
    utiliza_leitor_cheque          numeric(1),
    -- 1: a received cheque's issue date may be changed.
    alterar_emissao_cheque         numeric(1),
    -- 1: a settlement of titles receivable offers its receipt.
    imprime_recibo_receber        numeric(1) DEFAULT 0,
    -- The settlement receipt: "LAYOUT_A" (or empty) or any other name for layout B.
    layout_recibo                 varchar(10),
    -- the return order's
    controla_numeracao_pedido numeric(1),
    limite_itens_pedido numeric,
    utiliza_tabela_preco numeric(1),
    condicao_pagamento_vista numeric,
    valor_unitario_tabela_preco varchar(1),
    -- The function whose employees drive the manifests' vehicles.
    codigo_funcao_motorista numeric,
    -- The print routine the incoming-invoice lists call after their print
    -- dialog, the firm routines of transit guides and sanitary certificates,
    -- and the state fiscal post printed on the numbered invoice forms.
    imprime_nota_entrada           varchar(60),
    imprime_guia_transito          varchar(60),
    imprime_certificado_inspecao   varchar(60),
    codigo_posto_fiscal            varchar(20)
);
