-- Boletos rendered and stored per title, the credit-bureau item, portfolios,
-- client and bank instructions, the accounts' collection parameters, and the boleto columns of accounts, kinds,
-- clients, companies and parameters.

SELECT korva.cria_esquema('pkg_remessa');

CREATE TABLE IF NOT EXISTS korva_fin.titulo_receber_boleto (
    id_titulo_receber_boleto   numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric NOT NULL,
    nome_arquivo               varchar(200),
    boleto_impresso            bytea,
    usuario_criacao            varchar(60),
    data_criacao               timestamp(0),
    origem                     varchar(1),
    valor_boleto               numeric(15,2),
    linha_instrucao_1          varchar(70),
    linha_instrucao_2          varchar(70),
    linha_instrucao_3          varchar(70),
    linha_instrucao_4          varchar(70),
    linha_instrucao_5          varchar(70),
    linha_instrucao_6          varchar(70),
    linha_instrucao_7          varchar(70),
    linha_instrucao_8          varchar(70),
    mensagem_completa          varchar(4000),
    justificativa              varchar(500)
);

CREATE INDEX IF NOT EXISTS titulo_receber_boleto_titulo
    ON korva_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_receber_boleto;

CREATE TABLE IF NOT EXISTS korva_fin.serasa_pefin_item (
    id_serasa_pefin_item       numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric,
    boleto_impresso            bytea,
    nome_arquivo               varchar(200),
    linha_digitavel            varchar(60),
    linha_instrucao_1          varchar(70),
    linha_instrucao_2          varchar(70),
    linha_instrucao_3          varchar(70),
    linha_instrucao_4          varchar(70),
    linha_instrucao_5          varchar(70),
    linha_instrucao_6          varchar(70),
    linha_instrucao_7          varchar(70),
    linha_instrucao_8          varchar(70),
    local_pagamento            varchar(70)
);

CREATE TABLE IF NOT EXISTS korva_fin.carteira (
    codigo_carteira     numeric PRIMARY KEY,
    descricao           varchar(60),
    carteira_impressao  varchar(10),
    especie_boleto      varchar(5),
    -- 0 or empty: without registration at the bank.
    tipo_cobranca       numeric(1),
    dias_protesto       numeric
);

CREATE TABLE IF NOT EXISTS korva_fin.instrucao_cliente (
    codigo_cliente  numeric PRIMARY KEY,
    complemento     varchar(200)
);

CREATE TABLE IF NOT EXISTS korva_fin.instrucao_banco (
    codigo_banco               numeric NOT NULL,
    codigo_instrucao_cobranca  numeric NOT NULL,
    nao_enviar                 numeric(1) DEFAULT 0,
    PRIMARY KEY (codigo_banco, codigo_instrucao_cobranca)
);

CREATE TABLE IF NOT EXISTS korva_fin.parametros_cobranca (
    sequencial_conta_corrente  numeric PRIMARY KEY,
    codigo_operacao            varchar(20),
    codigo_cedente             varchar(20),
    digito_cedente             varchar(2)
);

ALTER TABLE korva_fin.conta_corrente
    ADD COLUMN IF NOT EXISTS nome_beneficiario varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_cedente varchar(20),
    ADD COLUMN IF NOT EXISTS digito_cedente varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_empresa_banco varchar(20),
    ADD COLUMN IF NOT EXISTS identificacao_empresa_cobranca varchar(30),
    ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento varchar(20),
    ADD COLUMN IF NOT EXISTS codigo_operacao varchar(20),
    ADD COLUMN IF NOT EXISTS id_tipo_conta varchar(5),
    ADD COLUMN IF NOT EXISTS uso_banco_cobranca varchar(20),
    ADD COLUMN IF NOT EXISTS imprime_digito_verificador numeric(1),
    ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao numeric(1),
    ADD COLUMN IF NOT EXISTS aceite_cobranca varchar(1),
    ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador numeric(1),
    ADD COLUMN IF NOT EXISTS cip varchar(3),
    ADD COLUMN IF NOT EXISTS boleto_responsabilidade varchar(1),
    ADD COLUMN IF NOT EXISTS prefixo_boleto varchar(10),
    ADD COLUMN IF NOT EXISTS posto_agencia varchar(10),
    ADD COLUMN IF NOT EXISTS imprime_endereco_cedente numeric(1),
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS numero varchar(20),
    ADD COLUMN IF NOT EXISTS bairro varchar(60),
    ADD COLUMN IF NOT EXISTS cidade varchar(60),
    ADD COLUMN IF NOT EXISTS uf varchar(2),
    ADD COLUMN IF NOT EXISTS cep varchar(10),
    ADD COLUMN IF NOT EXISTS imprime_sacador_avalista numeric(1),
    ADD COLUMN IF NOT EXISTS sacador_avalista varchar(100),
    ADD COLUMN IF NOT EXISTS cpf_cnpj_avalista varchar(20),
    ADD COLUMN IF NOT EXISTS utiliza_cobrebemx numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS tipo_remessa varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_impressao_plugboleto numeric(1),
    ADD COLUMN IF NOT EXISTS observacao_boleto varchar(400),
    ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS numero_boleto numeric,
    ADD COLUMN IF NOT EXISTS nosso_numero_ini numeric,
    ADD COLUMN IF NOT EXISTS nosso_numero_fim numeric,
    ADD COLUMN IF NOT EXISTS flag_mensagem numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS quantidade_resta_msg numeric;

ALTER TABLE korva_fin.especie_cobranca
    ADD COLUMN IF NOT EXISTS codigo_carteira numeric,
    ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1),
    ADD COLUMN IF NOT EXISTS valor_minimo numeric(15,2),
    ADD COLUMN IF NOT EXISTS taxa_adicional numeric(15,2),
    ADD COLUMN IF NOT EXISTS multa numeric(15,4),
    ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(15,4),
    ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_identificador_boleto numeric(1),
    ADD COLUMN IF NOT EXISTS cobranca_registrada numeric(1);

ALTER TABLE korva_fin.cliente
    ADD COLUMN IF NOT EXISTS utiliza_mora_diaria numeric(1),
    ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(15,4);

ALTER TABLE korva_fin.instrucao_cobranca
    ADD COLUMN IF NOT EXISTS tipo_complemento varchar(1),
    ADD COLUMN IF NOT EXISTS tipo_modificacao varchar(1);

ALTER TABLE korva_fin.parametros
    ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx varchar(200),
    ADD COLUMN IF NOT EXISTS enviar_email_boleto numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS id_auto_texto numeric;

ALTER TABLE korva_fis.empresa
    ADD COLUMN IF NOT EXISTS bairro varchar(60),
    ADD COLUMN IF NOT EXISTS email_financeiro varchar(200);

ALTER TABLE korva_ven.parametros
    ADD COLUMN IF NOT EXISTS valor_minimo_boleto numeric(15,2),
    ADD COLUMN IF NOT EXISTS taxa_adicional numeric(15,2),
    ADD COLUMN IF NOT EXISTS desconto_abatimento_boleto numeric(1) DEFAULT 0;

ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS calculo_mora varchar(20),
    ADD COLUMN IF NOT EXISTS calculo_multa varchar(20),
    ADD COLUMN IF NOT EXISTS imprime_duplicata varchar(20);

ALTER TABLE korva_rh.funcionario
    ADD COLUMN IF NOT EXISTS modo_emissao_documento_edoc varchar(1);

CREATE INDEX IF NOT EXISTS nota_saida_pedido ON korva_mat.nota_saida (sequencial_pedido);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_nota
    ON korva_fin.relacionamento_titulo_receber (sequencial_nota_saida);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_pedido
    ON korva_fin.relacionamento_titulo_receber (sequencial_pedido);
