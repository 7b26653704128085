-- NF-e documents of the e-document side ('1' = the company is not the issuer).
CREATE TABLE korva_nfe.nota_fiscal (
    id_nota_fiscal   numeric PRIMARY KEY,
    emitente         numeric(1),
    situacao         varchar(2),
    forma_emissao    numeric(1),
    usuario_criacao  varchar(60),
    data_criacao     timestamp(0),
    codigo_empresa   numeric,
    tipo_documento   varchar(1),
    sequencial_nota  numeric,
    especie          varchar(10),
    serie            varchar(5),
    numero_documento numeric,
    data_emissao     date,
    chave_acesso     varchar(44),
    -- 'FE': from an incoming invoice; 'A': issued by the company's own sale.
    origem           varchar(3),
    valor_total      numeric(15,2),
    nome_destinatario varchar(150),
    protocolo        varchar(30),
    data_autorizacao timestamp(0),
    protocolo_cancelamento varchar(30),
    data_cancelamento timestamp(0),
    -- what the cancellation recorded
    justificativa_cancelamento varchar(255),
    motivo_cancelamento varchar(255),
    -- the recipient's cancellation XML the manager gave
    xml_cancelamento text,
    -- The sent text, the authorised XML and who sent it.
    arquivo_tx2      text,
    arquivo_nfe      text,
    usuario_transmissao varchar(60),
    justificativa_contingencia varchar(256),
    data_hora_contingencia timestamp(0),
    natureza_operacao varchar(60),
    finalidade_emissao numeric(1),
    indicador_presenca numeric(1),
    ind_intermediador numeric(1),
    id_entidade_destino numeric,
    sequencial_transportadora numeric,
    modalidade_frete numeric(1),
    categoria        numeric,
    id_modelo_documento_efd numeric,
    forma_pgto_sefaz varchar(2),
    -- 0 in cash, 1 in instalments, 2 other (the conference print's text).
    forma_pagamento  numeric(1),
    desc_meio_pagamento_sefaz varchar(60),
    informacoes_complementares text,
    obs_cont_campo   varchar(20),
    obs_cont_texto   varchar(60),
    uf_embarque      varchar(2),
    local_embarque   varchar(60),
    -- The invoice a complement or a return refers to.
    id_nota_fiscal_referenciada numeric,
    -- id at the layout-"X" monitoring service
    id_integracao_monitoramento varchar(60),
    -- The goods' exit date, checked against the billing date of a romaneio send.
    data_saida_entrada date,
    -- When the credit service cancelled the invoicing of the cancelled NF-e.
    supplier_pay_data_cancelada timestamp(0),
    -- Federal taxes withheld on a service invoice (its RPS carries them).
    valor_pis_retido    numeric(15,2),
    valor_cofins_retido numeric(15,2),
    valor_csll_retido   numeric(15,2),
    valor_ir_retido     numeric(15,2),
    valor_inss_retido   numeric(15,2)
);

-- Batch numbers of the NF-e sent to the manager.
CREATE SEQUENCE korva_nfe.sq_numero_lote;
