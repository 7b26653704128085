-- Boleto printing homologated per current account and collection kind.
CREATE TABLE korva_fin.homologacao_boleto (
    id_especie_cobranca        numeric NOT NULL,
    sequencial_conta_corrente  numeric NOT NULL,
    versao_patch               varchar(30),
    homologado                 numeric(1),
    chave_boleto               varchar(200)
);
