-- Boleto printing homologated per current account and collection kind. While
-- HOMOLOGADO is 0 or empty every checked boleto stores its configuration key
-- (enciphered); once homologated the key is only read and compared.
CREATE TABLE korva_fin.homologacao_boleto (
    id_homologacao_boleto      numeric,
    id_especie_cobranca        numeric NOT NULL,
    sequencial_conta_corrente  numeric NOT NULL,
    versao_patch               varchar(30),
    homologado                 numeric(1),
    chave_boleto               text,
    data_chave_boleto          timestamp(0),
    usuario_chave_boleto       varchar(60),
    versao_chave_boleto        numeric
);
