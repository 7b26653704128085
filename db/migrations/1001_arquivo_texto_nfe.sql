-- The NF-e text file for an outside emitter: the texts kept per invoice and
-- the company's emitter settings.
CREATE TABLE IF NOT EXISTS korva_mat.arquivo_texto_nfe (
    sequencial_nota_saida numeric PRIMARY KEY,
    nfe                   text,
    data_criacao          timestamp(0),
    usuario_criacao       varchar(60)
);
CREATE TABLE IF NOT EXISTS korva_mat.arquivo_texto_nfe_entrada (
    sequencial_nota_entrada numeric PRIMARY KEY,
    nfe                     text,
    data_criacao            timestamp(0),
    usuario_criacao         varchar(60)
);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS pasta_destino_nfe varchar(255);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS ip_nfe varchar(60);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS porta_nfe varchar(10);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS imprime_danfe_conferencia numeric(1);
-- What the incoming invoice's NF-e text reads of the company and its settings.
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS formato_impressao_danfe numeric(1);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS versao_processo_emissao_nfe varchar(20);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS exibe_valor_frete_nfe numeric(1) DEFAULT 1;
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS exibe_peso_nfe_entrada numeric(1) DEFAULT 1;
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS cnae varchar(10);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS recupera_ipi numeric(1);
