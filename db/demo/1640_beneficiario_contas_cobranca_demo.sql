-- A collection account's name is the payee a boleto prints ("Beneficiário"):
-- the demo's collection accounts carried a label of the account instead
-- ("ITAÚ - COBRANÇA SEM HOMOLOGAÇÃO"). They take the name of their company,
-- as the bank registered it.
UPDATE korva_fin.conta_corrente c
   SET nome = left(e.razao_social, 60)
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa = c.codigo_empresa
   AND e.razao_social IS NOT NULL
   AND c.sequencial_conta_corrente IN (SELECT h.sequencial_conta_corrente FROM korva_fin.homologacao_boleto h
                                       UNION
                                       SELECT t.sequencial_conta_corrente FROM korva_fin.titulo_receber t
                                        WHERE t.id_especie_cobranca IS NOT NULL);
