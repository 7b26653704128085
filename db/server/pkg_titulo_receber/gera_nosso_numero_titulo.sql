-- A title's next nosso número (geranossonumero) and the number it got, with
-- the range row of the bank and account the run checks (tem_faixa false when
-- there is none or it cannot be read, a bank or account that is no number
-- included: the range only warns), in one call: a
-- boleto run numbers its titles one by one. The range row is read after the
-- number is taken, as the run read it after the numbering's commit.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.gera_nosso_numero_titulo(p_sequencial_titulo_receber numeric,
                                                                       p_banco varchar, p_conta varchar)
RETURNS TABLE (numero varchar, tem_faixa boolean, tipo_numeracao_boleto varchar, numero_boleto numeric,
               nome_banco varchar, nome_conta varchar, nosso_numero_fim numeric, flag_mensagem numeric,
               quantidade_resta_msg numeric)
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    CALL pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber);
    SELECT t.numero_titulo_banco INTO numero
      FROM korva_fin.titulo_receber t
     WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
    tem_faixa := false;
    BEGIN
        SELECT true, coalesce(b.tipo_numeracao_boleto, 'B'),
               CASE coalesce(b.tipo_numeracao_boleto, 'B')
                    WHEN 'B' THEN coalesce(b.numero_boleto, 0)
                    WHEN 'C' THEN coalesce(c.numero_boleto, 0) END,
               b.nome, c.numero_conta || '-' || c.digito_conta || '(' || c.nome || ')',
               c.nosso_numero_fim, c.flag_mensagem, c.quantidade_resta_msg
          INTO tem_faixa, tipo_numeracao_boleto, numero_boleto, nome_banco, nome_conta, nosso_numero_fim, flag_mensagem,
               quantidade_resta_msg
          FROM korva_fin.banco b
          JOIN korva_fin.agencia a ON a.codigo_banco = b.codigo_banco
          JOIN korva_fin.conta_corrente c ON c.sequencial_agencia = a.sequencial_agencia
         WHERE b.codigo_banco = p_banco::numeric
           AND c.sequencial_conta_corrente = p_conta::numeric;
        tem_faixa := coalesce(tem_faixa, false);
    EXCEPTION WHEN OTHERS THEN
        tem_faixa := false;
    END;
    RETURN NEXT;
END
$$;
