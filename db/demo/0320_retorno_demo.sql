-- Demo installation: the occurrence descriptions of the demo account's bank
-- (756), so that its demo return file shows them.
INSERT INTO korva_fin.ocorrencia_retorno (codigo_banco, digito_bancario, descricao)
SELECT 756, digito_bancario, descricao
  FROM korva_fin.ocorrencia_retorno
 WHERE codigo_banco = 341
ON CONFLICT (codigo_banco, digito_bancario) DO NOTHING;
