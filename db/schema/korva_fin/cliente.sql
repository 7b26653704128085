-- Clients with their main and billing addresses.
CREATE TABLE korva_fin.cliente (
    codigo_cliente         numeric PRIMARY KEY,
    razao_social           varchar(150),
    cgc                    varchar(20),
    uf                     varchar(2),
    id_entidade            numeric,
    orgao_publico          numeric(1),
    suframa                varchar(20),
    data_validade_suframa  date,
    tipo_pessoa            varchar(1),
    inscricao_estadual     varchar(20),
    endereco               varchar(150),
    numero                 varchar(10),
    bairro                 varchar(100),
    cep                    varchar(9),
    -- the city of the address
    id_cidade              numeric,
    endereco_cobranca      varchar(150),
    numero_cobranca        varchar(10),
    bairro_cobranca        varchar(100),
    cep_cobranca           varchar(9),
    cgc_matriz             varchar(20),
    nome_fantazia          varchar(100),
    fone                   varchar(20),
    fax                    varchar(20),
    -- The client's own daily interest, used on boletos when UTILIZA_MORA_DIARIA = 1.
    utiliza_mora_diaria            numeric(1),
    percentual_mora_diaria         numeric(15,4),
    -- The customer's ledger account, printed on the issued-cheque list.
    codigo_conta_contabil          numeric,
    -- Where the client is, for the trip-monitoring places.
    latitude                       varchar(20),
    longitude                      varchar(20),
    -- 1: the customer's orders are reported to the traceability service.
    ativo_safe_trace               numeric(1),
    -- client type and e-mail the layout-"X" monitoring service reads
    sequencial_tipo_cliente numeric,
    e_mail varchar(150),
    -- id at the layout-"X" monitoring service
    id_integracao_ravex varchar(60),
    id_uf_ravex varchar(60),
    id_cidade_ravex varchar(60),
    -- the return order's
    sequencial_regiao_venda numeric,
    sequencial_situacao_cliente numeric,
    sequencial_tabela_preco numeric,
    limite_credito numeric(15,2),
    limite_pedido numeric(15,2),
    permitir_desconto_especial numeric(1) DEFAULT 0,
    -- 1: the expedition file of each invoice is mailed, in its layout.
    enviar_arquivo_expedicao_email numeric(1) DEFAULT 0,
    id_layout_arquivo_exp_rec      numeric,
    -- The customer's credit analysis (korva_fin.tipo_analise_credito).
    id_tipo_analise_credito        numeric,
    -- Stand-in of the credit service: its refusal of this customer's calls.
    supplier_pay_recusa            varchar(200),
    -- The fiscal-guide price table (pauta) of its invoices.
    sequencial_tabela_pauta        numeric
);
