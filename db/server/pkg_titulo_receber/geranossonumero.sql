-- The next nosso número of a title: the bank's counter (TIPO_NUMERACAO_BOLETO
-- 'B' or empty) or its account's ('C': the title's account, else the bank's
-- default one) plus one, taken under a row lock so that two sessions never
-- share a number, and written to the title's NUMERO_TITULO_BANCO.
CREATE OR REPLACE PROCEDURE pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_banco   numeric;
    v_conta   numeric;
    v_tipo    varchar;
    v_numero  numeric;
BEGIN
    SELECT t.codigo_banco, coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente),
           coalesce(b.tipo_numeracao_boleto, 'B')
      INTO v_banco, v_conta, v_tipo
      FROM korva_fin.titulo_receber t
      LEFT JOIN korva_fin.banco b ON b.codigo_banco = t.codigo_banco
     WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Título a receber % não encontrado.', p_sequencial_titulo_receber;
    END IF;
    IF v_banco IS NULL THEN
        RAISE EXCEPTION 'O título % não está relacionado a nenhum banco.', p_sequencial_titulo_receber;
    END IF;

    IF v_tipo = 'C' THEN
        UPDATE korva_fin.conta_corrente
           SET numero_boleto = coalesce(numero_boleto, 0) + 1
         WHERE sequencial_conta_corrente = v_conta
        RETURNING numero_boleto INTO v_numero;
        IF v_numero IS NULL THEN
            RAISE EXCEPTION 'Conta corrente do título % não encontrada.', p_sequencial_titulo_receber;
        END IF;
    ELSE
        UPDATE korva_fin.banco
           SET numero_boleto = coalesce(numero_boleto, 0) + 1
         WHERE codigo_banco = v_banco
        RETURNING numero_boleto INTO v_numero;
    END IF;

    UPDATE korva_fin.titulo_receber
       SET numero_titulo_banco = v_numero::varchar
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END
$$;
